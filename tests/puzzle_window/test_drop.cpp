// The drop: exchanging two pictures through the swap box, and the solved test after it.
#include "Doubles.h"

#include <frmLEVEL1.h>

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <set>
#include <string>

namespace {

// Members are built in declaration order: services before scope receives it, then form, then clip,
// which takes form. Picture1 indexes 0 to 15 are the board, 16 the swap box, and 17 to 19 the
// close, new-puzzle and help buttons.
class DropTest : public ::testing::Test {
protected:
    ServicesDouble services;
    ServicesScope scope{services};
    frmLEVEL1 form;
    ClipDouble clip{form};

    // The double is installed before Form_Load, so the load deals from the double's cells; that
    // load leaves two entries in services.seeds.
    void SetUp() override {
        form.PictureClip1 = &clip;
        form.Form_Load();
    }
    // Takes all twenty members, swap box and buttons included, so a test sees every picture a drop
    // moved.
    std::array<rt::Picture, 20> members() {
        std::array<rt::Picture, 20> m;
        for (std::int16_t i = 0; i < 20; ++i)
            m[static_cast<size_t>(i)] = form.Picture1[i].picture();
        return m;
    }
    // Lays the board out so that every box shows its own cell except the two given, which
    // hold each other's.
    void dealAllButTwoInPlace(std::int16_t a, std::int16_t b) {
        // Only the board is rewritten. Example: a = 4, b = 9 puts cell 9 in box 4 and cell 4 in
        // box 9, so dropping 4 on 9 solves it.
        for (std::int16_t i = 0; i < 16; ++i)
            form.Picture1[i].setPicture(clip.cellPicture(i));
        form.Picture1[a].setPicture(clip.cellPicture(b));
        form.Picture1[b].setPicture(clip.cellPicture(a));
    }
    // The target index goes first and the source box is the dragged control; no mouse routing is
    // involved.
    void drop(std::int16_t source, std::int16_t target) { form.Picture1_DragDrop(target, form.Picture1[source], 100, 100); }
    // Whether a new deal ran since the seeds were last cleared.
    bool dealtAnew() { return !services.seeds.empty(); }
};

} // namespace

// Trace with pictures P3 and P7: box 3 ends with P7, box 7 with P3 and the swap box with P7; the
// other seventeen members keep theirs.
TEST_F(DropTest, DroppingBox3OnBox7ExchangesExactlyThoseTwo) {
    const auto before = members();
    drop(3, 7);
    const auto after = members();
    EXPECT_EQ(after[3], before[7]);
    EXPECT_EQ(after[7], before[3]);
    EXPECT_EQ(after[16], before[7]) << "the swap box keeps the target's former picture";
    for (size_t i = 0; i < 20; ++i) {
        if (i != 3 && i != 7 && i != 16) {
            EXPECT_EQ(after[i], before[i]) << "member " << i;
        }
    }
}

TEST_F(DropTest, TheDropThatSolvesTheBoardDealsAnewBeforeItReturns) {
    dealAllButTwoInPlace(4, 9);
    const auto before = members();
    // Any seed after this comes from the deal the drop triggers; one run of the load adds two.
    services.seeds.clear();
    drop(4, 9);
    EXPECT_EQ(services.seeds.size(), 2u) << "the whole Load logic ran once";
    EXPECT_FALSE(form.solved);
    for (std::int16_t state : form.cellState)
        EXPECT_EQ(state, 2);
    // Sixteen distinct handles, all of them cells of the clip, mean a full new deal; box 17
    // staying as it was shows the buttons are left alone.
    std::set<std::uint32_t> board;
    for (std::int16_t i = 0; i < 16; ++i)
        board.insert(rt::handleOf(form.Picture1[i].picture()));
    EXPECT_EQ(board.size(), 16u);
    for (std::int16_t i = 0; i < 16; ++i)
        EXPECT_TRUE(board.count(rt::handleOf(clip.cellPicture(i)))) << "a fresh deal of the new source";
    EXPECT_EQ(form.Picture1[17].picture(), before[17]);
}

TEST_F(DropTest, DropsThatLeaveAnyWrongPictureOnTheBoardNeverDeal) {
    const struct {
        const char* name;
        std::int16_t source, target;
    } cases[] = {{"a piece onto the help button", 9, 19},
                 {"a piece onto the close button", 4, 17},
                 {"a piece onto the new-puzzle button", 9, 18},
                 {"a piece onto a wrong box", 4, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The board is re-dealt for each case because the previous case's drop changed it; no case
        // puts both 4 and 9 home.
        dealAllButTwoInPlace(4, 9);
        services.seeds.clear();
        drop(c.source, c.target);
        EXPECT_FALSE(dealtAnew());
        EXPECT_FALSE(form.solved);
    }
}

// A button exchanges like a board box, so the same drop twice swaps the pictures back.
TEST_F(DropTest, ADropOnAToolbarButtonAndBackRestoresBoth) {
    const auto before = members();
    drop(5, 19);
    EXPECT_EQ(form.Picture1[19].picture(), before[5]);
    EXPECT_EQ(form.Picture1[5].picture(), before[19]);
    drop(5, 19);
    EXPECT_EQ(members()[5], before[5]);
    EXPECT_EQ(members()[19], before[19]);
}

// A self-drop changes no board box but still copies box 6 into the swap box and runs the solved
// test: the board is unsolved the first time and solved the second.
TEST_F(DropTest, APieceDroppedOnItsOwnBoxDealsOnlyOnASolvedBoard) {
    dealAllButTwoInPlace(2, 3);
    services.seeds.clear();
    const auto unsolved = members();
    drop(6, 6);
    EXPECT_FALSE(dealtAnew());
    for (size_t i = 0; i < 16; ++i)
        EXPECT_EQ(members()[i], unsolved[i]);
    EXPECT_EQ(members()[16], unsolved[6]);

    for (std::int16_t i = 0; i < 16; ++i)
        form.Picture1[i].setPicture(clip.cellPicture(i)); // a deal that came out solved
    drop(6, 6);
    EXPECT_TRUE(dealtAnew());
}

TEST_F(DropTest, ABoxWithoutAPictureTakesPartAndNeverMatches) {
    form.Picture1[12].setPicture(nullptr);
    const rt::Picture moving = form.Picture1[1].picture();
    drop(1, 12);
    EXPECT_EQ(form.Picture1[12].picture(), moving);
    EXPECT_EQ(form.Picture1[1].picture(), nullptr);

    // Every box holds its own cell except the empty box 1, which must not count as a match.
    dealAllButTwoInPlace(0, 1);
    form.Picture1[0].setPicture(clip.cellPicture(0));
    form.Picture1[1].setPicture(nullptr);
    services.seeds.clear();
    drop(2, 2);
    EXPECT_FALSE(dealtAnew());
}

// Self-drops and drops on a button also read the cells, 0 to 15 once each in order.
TEST_F(DropTest, EveryDropReadsAllSixteenCellsInOrder) {
    for (auto [source, target] : {std::pair<std::int16_t, std::int16_t>{0, 15}, {3, 3}, {7, 18}}) {
        clip.reads.clear();
        drop(source, target);
        std::vector<std::int16_t> expected(16);
        std::iota(expected.begin(), expected.end(), std::int16_t(0));
        EXPECT_EQ(clip.reads, expected);
    }
}

TEST_F(DropTest, EachComparisonReadsTheBoxsPictureBeforeTheComponentsCell) {
    // The board boxes and the component write every read into one log.
    std::vector<std::string> log;
    struct LoggingBox : rt::PictureBox {
        LoggingBox(rt::Form& form, std::int16_t index, std::vector<std::string>& log)
            : rt::PictureBox(form, QStringLiteral("Picture1"), index, &form.window()), log(log) {}
        rt::Picture picture() const override {
            log.push_back("box " + std::to_string(index()));
            return rt::PictureBox::picture();
        }
        std::vector<std::string>& log;
    };
    struct LoggingClip : ClipDouble {
        LoggingClip(rt::Form& form, std::vector<std::string>& log) : ClipDouble(form), log(log) {}
        rt::Picture cellPicture(std::int16_t index) override {
            log.push_back("cell " + std::to_string(index));
            return ClipDouble::cellPicture(index);
        }
        std::vector<std::string>& log;
    } loggingClip(form, log);
    // The logging clip takes the source picture of the clip the board was dealt from.
    loggingClip.setSourcePicture(clip.sourcePicture());
    std::vector<std::unique_ptr<LoggingBox>> boxes;
    for (std::int16_t i = 0; i < 16; ++i) {
        boxes.push_back(std::make_unique<LoggingBox>(form, i, log));
        boxes.back()->setPicture(form.Picture1[i].picture());
        // From here the form's array reaches the logging boxes; the vector owns them until the
        // test ends.
        form.Picture1.substitute(i, boxes.back().get());
    }
    form.PictureClip1 = &loggingClip;

    // A drop between two toolbar buttons: the exchange touches no board box.
    form.Picture1_DragDrop(18, form.Picture1[17], 0, 0);
    // Box i then cell i for each i: a comparison reads the box before the cell and finishes before
    // the next index.
    std::vector<std::string> expected;
    for (int i = 0; i < 16; ++i) {
        expected.push_back("box " + std::to_string(i));
        expected.push_back("cell " + std::to_string(i));
    }
    EXPECT_EQ(log, expected);
}

TEST_F(DropTest, ACellThatCannotBeComparedMeansNoDropEverDeals) {
    clip.failingCell = 11;
    // Reading cell 11 now fails, so box 11 takes cell 0's picture; the other boxes hold their own
    // cells.
    for (std::int16_t i = 0; i < 16; ++i)
        form.Picture1[i].setPicture(clip.cellPicture(i == 11 ? 0 : i));
    services.seeds.clear();
    clip.reads.clear();
    drop(0, 0);
    drop(5, 5);
    EXPECT_FALSE(dealtAnew());
    EXPECT_EQ(clip.reads.size(), 32u) << "the loop goes on after the failing cell";
}

// The source has no picture property, so the target keeps its picture; the swap box still receives
// that picture, and the solved test still reads all sixteen cells.
TEST_F(DropTest, ASourceWithoutAPicturePropertyIsSkippedAndTheTestStillRuns) {
    struct NoPicture : rt::Control {
        using rt::Control::Control;
    } source(form, "Label1", 0);
    const auto before = members();
    clip.reads.clear();
    form.Picture1_DragDrop(8, source, 0, 0);
    EXPECT_EQ(form.Picture1[8].picture(), before[8]) << "the target keeps its picture when the source has none";
    EXPECT_EQ(form.Picture1[16].picture(), before[8]);
    EXPECT_EQ(clip.reads.size(), 16u);
}

TEST_F(DropTest, ThousandsOfDropsLoseNoPicture) {
    // The fixed seed repeats the same 5000 drops on each run. Sources are board boxes only, and a
    // target of 16 becomes 17, so the swap box is never dropped on.
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> pick(0, 19);
    std::multiset<std::uint32_t> expected;
    // The swap box is left out because each drop copies a picture into it.
    for (std::int16_t i = 0; i < 20; ++i)
        if (i != 16)
            expected.insert(rt::handleOf(form.Picture1[i].picture()));
    for (int n = 0; n < 5000; ++n) {
        std::int16_t source = static_cast<std::int16_t>(pick(random) % 16);
        std::int16_t target = static_cast<std::int16_t>(pick(random));
        if (target == 16)
            target = 17;
        drop(source, target);
        // Nothing clears the two seeds from SetUp, so a third would mean a drop dealt anew.
        ASSERT_EQ(services.seeds.size(), 2u) << "no new deal came in between";
        std::multiset<std::uint32_t> now;
        for (std::int16_t i = 0; i < 20; ++i)
            if (i != 16)
                now.insert(rt::handleOf(form.Picture1[i].picture()));
        ASSERT_EQ(now, expected) << "after drop " << n;
    }
}

TEST_F(DropTest, ADragThroughRealMouseRoutingSwapsTwoPieces) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window().windowHandle()));
    QWindow* window = form.window().windowHandle();
    const auto before = members();
    const QPoint from = form.Picture1[3].pixelRect().center(), to = form.Picture1[7].pixelRect().center();
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, (from + to) / 2);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    EXPECT_EQ(form.Picture1[3].picture(), before[7]);
    EXPECT_EQ(form.Picture1[7].picture(), before[3]);

    // A release over the title, outside the board, drops on nothing.
    const auto now = members();
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, QPoint(60, 20));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(60, 20));
    // members() includes the swap box, so this shows no exchange took place at all.
    EXPECT_EQ(members(), now);
}
