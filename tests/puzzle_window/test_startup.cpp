// The start-up sequence as the entry point runs it: the window is created hidden, its Load
// handler deals the board before anything shows, and the first show raises one Resize.
#include "Doubles.h"

#include <Program.h>
#include <frmLEVEL1.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

// What the window went through, in order.
struct Journal {
    std::vector<std::string> steps;
    bool boardFullAt(const frmLEVEL1& form) {
        for (std::int16_t i = 0; i < 16; ++i)
            if (!form.Picture1[i].picture())
                return false;
        return true;
    }
};

// The start-up window, watched: its handlers and what the toolkit shows of it.
class WatchedWindow : public frmLEVEL1, public QObject {
public:
    explicit WatchedWindow(Journal& journal) : journal_(journal) {
        window().installEventFilter(this);
        journal_.steps.push_back(window().isVisible() ? "created shown" : "created hidden");
    }
    void Form_Load() override {
        journal_.steps.push_back(window().isVisible() ? "Load while shown" : "Load while hidden");
        frmLEVEL1::Form_Load();
        journal_.steps.push_back(journal_.boardFullAt(*this) ? "dealt" : "not dealt");
    }
    void Form_Resize() override {
        journal_.steps.push_back("Resize");
        frmLEVEL1::Form_Resize();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window() && event->type() == QEvent::Show) {
            journal_.steps.push_back("Show");
        } else if (watched == &window() && event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            journal_.steps.push_back(journal_.boardFullAt(*this) ? "first paint of a dealt board"
                                                                 : "first paint of an empty board");
            // The window is on the screen: end the run's event loop.
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    Journal& journal_;
    bool painted_ = false;
};

} // namespace

TEST(StartUp, TheEntryPointDealsWhileHiddenThenShowsWithOneResize) {
    ServicesDouble services;
    ServicesScope scope{services};
    Journal journal;
    // Should the window never paint, the loop still ends and the journal tells.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, &QCoreApplication::quit);
    guard.start(10'000);

    const int status = rt::run(rt::ProgramDescription{
        QStringLiteral("morvelle"), [&] { return std::make_unique<WatchedWindow>(journal); }});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(journal.steps, (std::vector<std::string>{"created hidden", "Load while hidden", "dealt",
                                                       "Resize", "Show", "first paint of a dealt board"}));
    EXPECT_EQ(services.seeds.size(), 2u) << "one run of the Load logic";
}
