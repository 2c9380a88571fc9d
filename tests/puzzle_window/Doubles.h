// Stand-ins for the services and the picture-clip component, which fail on request and
// record what the window asked of them.
#pragma once

#include <Form.h>
#include <PictureClip.h>
#include <RuntimeError.h>
#include <Services.h>

#include <QList>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <vector>

// Fixed clock; records every reseed; the clock can fail on request. The next numbers come
// from the standard generator unless a test feeds its own: then exactly those, in order, and
// a draw past the last one is a fault of the test. Shell commands are recorded, not run, and
// can fail like a missing program, or go on to the real launcher on request; ends of the
// program are counted and the test goes on.
struct ServicesDouble : rt::Services {
    double time = 0.5;
    QString second = QStringLiteral("17");
    bool clockFails = false;
    std::vector<double> seeds;
    long draws = 0;
    QStringList shellLines;
    QList<int> shellStyles;
    bool shellFails = false;
    bool realShell = false;
    int ends = 0;

    void feed(std::vector<float> numbers) {
        fed = std::move(numbers);
        nextFed = 0;
        feeding = true;
    }
    // Whether every fed number has been drawn.
    bool fedAllDrawn() const { return nextFed == fed.size(); }

    void randomize(double seed) override {
        seeds.push_back(seed);
        rt::Services::randomize(seed);
    }
    float rnd() override {
        ++draws;
        if (!feeding)
            return rt::Services::rnd();
        if (nextFed == fed.size())
            throw std::logic_error("the run drew more numbers than the test fed");
        return fed[nextFed++];
    }
    double timeOfDay() override {
        if (clockFails)
            throw rt::RuntimeError::overflow();
        return time;
    }
    QString formatNow(const QString& pattern) override {
        if (clockFails)
            throw rt::RuntimeError::overflow();
        return pattern == QLatin1String("s") ? second : QString();
    }
    double shell(const QString& line, int style) override {
        if (realShell)
            return rt::Services::shell(line, style);
        if (shellFails)
            throw rt::RuntimeError::fileNotFound(line);
        shellLines.append(line);
        shellStyles.append(style);
        return 4242;
    }
    void endProgram() override { ++ends; }

private:
    std::vector<float> fed;
    size_t nextFed = 0;
    bool feeding = false;
};

// Installs a services double for the life of a test.
struct ServicesScope {
    explicit ServicesScope(rt::Services& s) { rt::setServices(&s); }
    ~ServicesScope() { rt::setServices(nullptr); }
};

inline QByteArray clipState() {
    return QByteArray::fromHex("21433412" "08000000" "ce180000" "9b120000") + QByteArray(16, '\0') +
           QByteArray::fromHex("04000400");
}

// The real component underneath; a store can be refused, one cell can fail, reads are logged.
struct ClipDouble : rt::PictureClip {
    explicit ClipDouble(rt::Form& form) : rt::PictureClip(form, QStringLiteral("PictureClip1"), clipState()) {}

    bool refuseStore = false;
    std::optional<std::int16_t> failingCell;
    std::vector<std::int16_t> reads;

    void setSourcePicture(const rt::Picture& picture) override {
        if (refuseStore)
            throw rt::RuntimeError::invalidPicture();
        rt::PictureClip::setSourcePicture(picture);
    }
    rt::Picture cellPicture(std::int16_t index) override {
        reads.push_back(index);
        if (failingCell == index)
            throw rt::RuntimeError::invalidPicture();
        return rt::PictureClip::cellPicture(index);
    }
};
