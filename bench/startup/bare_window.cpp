// The reference for the start-up benchmark: the least a Qt Widgets program
// must do to show a window like the game's. A frameless window of the game's
// size at the game's place on the screen, painting one line of text (so the
// cost of loading a font is part of the reference, as it is for any window
// that shows text), and nothing else.

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
public:
    BareWindow() {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setFixedSize(263, 214);
        move(249, 137);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Morvelle"));
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BareWindow window;
    window.show();
    return app.exec();
}
