// A window whose layout is missing or damaged fails to be created with a run-time error, so
// that a handler in skip-and-continue mode goes on past the statement that created it.
#include <Form.h>
#include <PictureBox.h>
#include <ResumeNext.h>
#include <RuntimeError.h>

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rt;

namespace {

// A layout with the given controls, written where a test can create a window from it.
class LayoutFile {
public:
    // Writes the text into layout.json inside dir_. dir_ is created before this body runs and is
    // removed when the object goes. The QFile closes at the end of the constructor, so the bytes
    // are on disk before any test reads path(). A failed open is recorded but does not stop the
    // test.
    explicit LayoutFile(const QByteArray& text) {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QString path() const { return dir_.filePath(QStringLiteral("layout.json")); }

private:
    QTemporaryDir dir_;
};

// Wraps the given control objects in a 3000 by 3000 window named frmTest. For example, the
// controls text {"kind": "Slider", ...} becomes the one element of the "controls" array.
QByteArray layoutWith(const QByteArray& controls) {
    return R"({ "name": "frmTest", "left": 0, "top": 0, "width": 3000, "height": 3000, "borderStyle": 0,
                "controls": [ )" +
           controls + " ] }";
}

} // namespace

TEST(FormFaults, ADamagedLayoutFailsWithARunTimeErrorThatSkipAndContinueAbsorbs) {
    const struct {
        const char* name;
        QByteArray layout;
        int error;
    } cases[] = {
        {"a layout that is no JSON object", "[ 1, 2", 321},
        {"a kind of control the run time does not know",
         layoutWith(R"({ "kind": "Slider", "name": "Slider1" })"), 339},
        {"a colour that is no number",
         layoutWith(R"({ "kind": "PictureBox", "name": "P", "backColor": "zz" })"), 380},
        {"a picture the program lacks",
         layoutWith(R"({ "kind": "PictureBox", "name": "P", "picture": ":/no/such/picture.gif" })"), 53},
        {"a picture-clip component with a damaged state",
         layoutWith(R"({ "kind": "PictureClip", "name": "PictureClip1", "state": "00" })"), 380},
    };
    // Each case is checked three ways: creating the window directly throws the expected number,
    // creating it under resumeNext reports failure instead of throwing, and a statement after that
    // still runs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LayoutFile file(c.layout);
        try {
            Form form(file.path());
            ADD_FAILURE() << "created";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error) << e.description().toStdString();
        }
        int after = 0;
        // resumeNext catches the error from the failing constructor and returns false, so the loop
        // goes on to the next case.
        EXPECT_FALSE(resumeNext([&] { Form form(file.path()); }));
        resumeNext([&] { after = 1; });
        EXPECT_EQ(after, 1) << "the next statement runs";
    }
}

TEST(FormFaults, AControlTheLayoutLacksFailsWithError730) {
    const LayoutFile file(layoutWith(R"({ "kind": "PictureBox", "name": "Picture1", "index": 0 })"));
    Form form(file.path());
    EXPECT_EQ(form.array<PictureBox>("Picture1").count(), 1u);
    // Picture2 is wholly absent, while Picture1x has Picture1 as its prefix, so a lookup that
    // matched by prefix would wrongly find it.
    for (const char* name : {"Picture2", "Picture1x"}) {
        SCOPED_TRACE(name);
        try {
            form.control<PictureBox>(name);
            ADD_FAILURE() << "found";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), 730);
        }
        // A name the layout lacks fails as a control array too, not only as a single control.
        try {
            form.array<PictureBox>(name);
            ADD_FAILURE() << "found";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), 730);
        }
    }
}
