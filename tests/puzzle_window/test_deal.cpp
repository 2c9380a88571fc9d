// Dealing a puzzle: the choice of the picture, the deal of its cells to the board, the
// board's preparation and seedings on every run, and what survives a failing step.
#include "Doubles.h"

#include <frmImages.h>
#include <frmLEVEL1.h>

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// Which library picture the component holds now (-1 for none of them).
int chosenPicture(const frmLEVEL1& form) {
    // The component's current source is compared for equality with each of the library's 50 boxes
    // in turn and the first match wins, so box 0 is searched too, which lets a test see that it is
    // never chosen.
    const rt::Picture source = form.PictureClip1->sourcePicture();
    for (std::int16_t i = 0; i < 50; ++i)
        if (frmImages::instance().Picture1[i].picture() == source)
            return i;
    return -1;
}

// For each board box, the index of the component's cell it holds (-1 for anything else).
std::array<int, 16> dealtCells(frmLEVEL1& form) {
    // Maps the handle of each of the component's 16 cell pictures to its cell index, so a box's
    // picture can be traced back to the cell it came from.
    std::map<std::uint32_t, int> cellOf;
    for (std::int16_t c = 0; c < 16; ++c)
        cellOf[rt::handleOf(form.PictureClip1->cellPicture(c))] = c;
    std::array<int, 16> cells{};
    for (std::int16_t box = 0; box < 16; ++box) {
        // A box whose picture is not one of the current cells, such as an empty box or a cell of
        // an earlier picture, maps to -1.
        const auto it = cellOf.find(rt::handleOf(form.Picture1[box].picture()));
        cells[static_cast<size_t>(box)] = it == cellOf.end() ? -1 : it->second;
    }
    return cells;
}

void expectCompleteDeal(frmLEVEL1& form) {
    // The values lie in -1..15, so sixteen distinct values with the smallest equal to 0 can only
    // be exactly 0..15: the board is a full arrangement, and any -1 would show up as the smallest.
    const std::array<int, 16> cells = dealtCells(form);
    const std::set<int> distinct(cells.begin(), cells.end());
    EXPECT_EQ(distinct.size(), 16u);
    EXPECT_EQ(*distinct.begin(), 0) << "every box holds a cell of the chosen picture";
    for (std::int16_t box = 0; box < 16; ++box) {
        EXPECT_FALSE(form.Picture1[box].autoSize());
        EXPECT_EQ(form.Picture1[box].dragMode(), rt::DragAutomatic);
        EXPECT_EQ(form.Picture1[box].pixelRect().size(), QSize(57, 41)) << "a box keeps its size";
    }
    // After any run, every entry of cellState is expected to be 2, whatever happened to the deal.
    for (std::int16_t state : form.cellState)
        EXPECT_EQ(state, 2);
}

// Pearson's sum of (observed - expected)^2 / expected; for example, counts {110, 90} with 100
// expected give 1 + 1 = 2.
double chiSquare(const std::vector<long>& counts, double expected) {
    double sum = 0;
    for (long c : counts)
        sum += (c - expected) * (c - expected) / expected;
    return sum;
}

// Member order matters: the double exists before the scope installs it, and the form is built
// while it is installed; on destruction the form goes first, then the scope uninstalls the double.
class DealTest : public ::testing::Test {
protected:
    ServicesDouble services;
    ServicesScope scope{services};
    frmLEVEL1 form;
};

} // namespace

// Without a run of Form_Load, the boxes keep their initial state: no picture, autoSize on, manual
// dragging, and every cell state 0.
TEST_F(DealTest, BeforeTheFirstRunTheBoardIsEmptyAndUnprepared) {
    for (std::int16_t box = 0; box < 16; ++box) {
        EXPECT_EQ(form.Picture1[box].picture(), nullptr);
        EXPECT_TRUE(form.Picture1[box].autoSize());
        EXPECT_EQ(form.Picture1[box].dragMode(), rt::DragManual);
    }
    for (std::int16_t state : form.cellState)
        EXPECT_EQ(state, 0);
}

TEST_F(DealTest, EveryRunDealsAllSixteenCellsOfOnePictureByReference) {
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        // Only the clock changes between runs, so each run seeds differently.
        services.time = run / 20.0;
        form.Form_Load();
        expectCompleteDeal(form);
        for (std::int16_t box = 0; box < 16; ++box) {
            // The box must hold the component's picture for that very cell, not just a picture
            // with the same content.
            const int cell = dealtCells(form)[static_cast<size_t>(box)];
            EXPECT_EQ(form.Picture1[box].picture(), form.PictureClip1->cellPicture(static_cast<std::int16_t>(cell)));
        }
    }
    EXPECT_EQ(frmImages::instancesCreated(), 1) << "later deals create no second library";
}

TEST_F(DealTest, EveryPictureFrom1To49IsChosenEvenlyAndPicture0Never) {
    // 4900 runs over 49 pictures give 100 expected choices for each.
    constexpr int Runs = 4900;
    std::vector<long> counts(50, 0);
    for (int run = 0; run < Runs; ++run) {
        services.time = run / double(Runs);
        // The second cycles through 0..59, so the second seed varies as well.
        services.second = QString::number(run % 60);
        form.Form_Load();
        const int chosen = chosenPicture(form);
        ASSERT_GE(chosen, 0);
        ++counts[static_cast<size_t>(chosen)];
    }
    EXPECT_EQ(counts[0], 0);
    // Picture 0 is left out of the test because its expected count is 0; the remaining 49
    // categories give 48 degrees of freedom.
    const std::vector<long> chosen(counts.begin() + 1, counts.end());
    for (size_t i = 0; i < chosen.size(); ++i)
        EXPECT_GT(chosen[i], 0) << "picture " << i + 1;
    // 48 degrees of freedom: the 0.1 % critical value is 84.04.
    EXPECT_LT(chiSquare(chosen, Runs / 49.0), 84.04);
}

TEST_F(DealTest, TheDealIsAUniformlyRandomArrangement) {
    // 9600 runs give 600 expected per cell in box 0 and 40 per ordered pair of cells.
    constexpr int Runs = 9600;
    std::vector<long> firstBox(16, 0), pairs(256, 0);
    for (int run = 0; run < Runs; ++run) {
        services.time = run / double(Runs);
        form.Form_Load();
        const std::array<int, 16> cells = dealtCells(form);
        ++firstBox[static_cast<size_t>(cells[0])];
        // The pair is packed as cells[5] * 16 + cells[10]; for example, cells 3 and 7 give 55, and
        // the index spans 0..255.
        ++pairs[static_cast<size_t>(cells[5] * 16 + cells[10])];
    }
    // The cell in box 0: 15 degrees of freedom, 0.1 % critical value 37.70.
    EXPECT_LT(chiSquare(firstBox, Runs / 16.0), 37.70);
    // The ordered pair in boxes 5 and 10 over its 240 possible values (a cell never pairs with
    // itself): 239 degrees of freedom, 0.1 % critical value 310.5.
    std::vector<long> possible;
    for (int a = 0; a < 16; ++a)
        for (int b = 0; b < 16; ++b) {
            // A diagonal entry would mean one cell was dealt to two boxes.
            if (a == b) {
                EXPECT_EQ(pairs[static_cast<size_t>(a * 16 + b)], 0);
            } else {
                possible.push_back(pairs[static_cast<size_t>(a * 16 + b)]);
            }
        }
    // Only the 240 pairs of different cells are possible, so each expects 9600 / 240 = 40.
    EXPECT_LT(chiSquare(possible, Runs / 240.0), 310.5);
}

TEST_F(DealTest, EveryRunSeedsTwiceAndPreparesTheBoardAgain) {
    form.Form_Load();
    // Box 3 is put back to its unprepared settings, so the second run must prepare it again.
    form.Picture1[3].setAutoSize(true);
    form.Picture1[3].setDragMode(rt::DragManual);
    // Clearing the record leaves only the second run's seedings to compare.
    services.seeds.clear();
    services.time = 0.25;
    services.second = "42";
    form.Form_Load();
    // The two seeds are the time of day first, then the second read through formatNow("s") as a
    // number.
    EXPECT_EQ(services.seeds, (std::vector<double>{0.25, 42.0}));
    EXPECT_FALSE(form.Picture1[3].autoSize());
    EXPECT_EQ(form.Picture1[3].dragMode(), rt::DragAutomatic);
}

TEST_F(DealTest, ANewRunLeavesTheSwapBoxTheToolbarAndTheSolvedFlagAlone) {
    form.Form_Load();
    // Mid-game: a piece dropped on the new-puzzle button (the swap box then holds the
    // button's icon), and the solved flag set.
    const rt::Picture piece = form.Picture1[5].picture(), icon = form.Picture1[18].picture();
    // Box 5's piece is dropped on box 18, the new-puzzle button; the assertions that follow
    // confirm that box 16, the swap box, received the button's icon.
    form.Picture1_DragDrop(18, form.Picture1[5], 0, 0);
    ASSERT_EQ(form.Picture1[18].picture(), piece);
    ASSERT_EQ(form.Picture1[16].picture(), icon);
    form.solved = true;
    const rt::Picture close = form.Picture1[17].picture(), help = form.Picture1[19].picture();

    form.Form_Load();
    EXPECT_EQ(form.Picture1[16].picture(), icon) << "the swap box keeps what it held";
    EXPECT_FALSE(form.Picture1[16].visible());
    EXPECT_EQ(form.Picture1[17].picture(), close);
    EXPECT_EQ(form.Picture1[18].picture(), piece) << "the piece stays on the button";
    EXPECT_EQ(form.Picture1[19].picture(), help);
    EXPECT_TRUE(form.solved) << "the solved flag is not the Load logic's";
    expectCompleteDeal(form);
}

namespace {

// A next number whose draw is exactly n: well inside [n/100, (n+1)/100).
float draw(int n) { return (static_cast<float>(n) + 0.5f) / 100.0f; }

std::vector<float> draws(std::initializer_list<int> wholeNumbers) {
    std::vector<float> numbers;
    for (int n : wholeNumbers)
        numbers.push_back(draw(n));
    return numbers;
}

// a is taken by value, so the copy is extended and returned; this joins fed sequences in order.
std::vector<float> operator+(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST_F(DealTest, ThePictureIsTheFirstDrawFrom1To49) {
    // 0.01f lies just below 1/100 and 0.02f just below 2/100: their products, formed at
    // double precision, floor to 0 and 1; rounded to single precision first they would give
    // 1 and 2.
    const struct {
        const char* name;
        std::vector<float> numbers;
        int picture;
    } cases[] = {
        {"1 is the lowest picture", draws({1}), 1},
        {"49 is the highest picture", draws({49}), 49},
        {"a draw of 0 is drawn again", draws({0, 0, 7}), 7},
        {"draws of 50 to 99 are drawn again", draws({50, 99, 73}) + draws({49}), 49},
        {"the largest number below 1 draws 99", std::vector<float>{0.99999994f} + draws({30}), 30},
        {"0.01 as a single is floored to 0 at double precision", std::vector<float>{0.01f} + draws({5}), 5},
        {"0.02 as a single is floored to 1 at double precision", {0.02f}, 1},
    };
    // Each case feeds its picture draws followed by sixteen in-order cell draws. The cases expect
    // a number x to become floor(x * 100) and to be kept only when it lies in 1..49; for example,
    // 50, 99 and 73 are all drawn again before 49 is kept.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The deal after the choice: the cells in order.
        services.feed(c.numbers + draws({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
        form.Form_Load();
        EXPECT_EQ(chosenPicture(form), c.picture);
        // A run that stops early leaves fed numbers undrawn, and one that draws too many throws
        // from the double, so this checks the exact count.
        EXPECT_TRUE(services.fedAllDrawn());
    }
}

TEST_F(DealTest, EachBoxInTurnGetsTheNextCellDrawnThatIsNotDealtYet) {
    using Board = std::array<int, 16>;
    const Board inOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const struct {
        const char* name;
        std::vector<float> numbers;
        Board board;
    } cases[] = {
        {"a run can deal the solved order", draws({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}), inOrder},
        {"the reverse order", draws({15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}),
         {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {"box 0 gets the first cell drawn; draws of 16 to 99 are passed over",
         draws({99, 16, 50, 15, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}),
         {15, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"a cell already dealt is drawn again",
         draws({3, 3, 0, 3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}),
         {3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"0.16 as a single is floored to cell 15 at double precision",
         std::vector<float>{0.16f} + draws({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}),
         {15, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"0.01 as a single is floored to cell 0 at double precision",
         std::vector<float>{0.01f} + draws({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}), inOrder},
    };
    // Worked case: 3 goes to box 0, the second 3 is passed over, 0 goes to box 1, the next 3 and 0
    // are passed over, 1 and 2 fill boxes 2 and 3, and 4..15 fill the rest.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first draw fixes the picture at 12, so every case checks only the deal.
        services.feed(draws({12}) + c.numbers);
        form.Form_Load();
        EXPECT_EQ(chosenPicture(form), 12);
        EXPECT_EQ(dealtCells(form), c.board);
        // Exactly sixteen accepted cells end the deal, with no further draw.
        EXPECT_TRUE(services.fedAllDrawn()) << "the deal ends after the sixteenth cell";
        EXPECT_FALSE(form.solved) << "the Load logic does not test the board";
        for (std::int16_t state : form.cellState)
            EXPECT_EQ(state, 2);
    }
}

TEST_F(DealTest, ARefusedHandOverRearrangesTheEarlierPicturesCells) {
    // The double is constructed from clipState and wraps the real component, so it cuts real
    // cells.
    ClipDouble clip(form);
    form.PictureClip1 = &clip;
    form.Form_Load();
    const rt::Picture earlier = clip.sourcePicture();
    std::set<std::uint32_t> before;
    for (std::int16_t box = 0; box < 16; ++box)
        before.insert(rt::handleOf(form.Picture1[box].picture()));

    // From here on, every setSourcePicture throws, so the component keeps the earlier picture.
    clip.refuseStore = true;
    for (int run = 0; run < 5; ++run) {
        services.time = 0.1 * run;
        form.Form_Load();
        EXPECT_EQ(clip.sourcePicture(), earlier);
        std::set<std::uint32_t> after;
        for (std::int16_t box = 0; box < 16; ++box)
            after.insert(rt::handleOf(form.Picture1[box].picture()));
        // Same set of handles: the boxes still hold the earlier picture's cells, only rearranged.
        EXPECT_EQ(after, before);
        expectCompleteDeal(form);
    }
}

TEST_F(DealTest, AFailingCellRequestLeavesItsBoxAsItWasAndTheDealStillEnds) {
    ClipDouble clip(form);
    form.PictureClip1 = &clip;
    form.Form_Load();
    std::array<rt::Picture, 16> earlier;
    for (std::int16_t box = 0; box < 16; ++box)
        earlier[static_cast<size_t>(box)] = form.Picture1[box].picture();

    // Only a request for cell 6 throws; the other fifteen cells are served.
    clip.failingCell = 6;
    clip.reads.clear();
    form.Form_Load();
    // With one read per box in box order, the position of cell 6 among the reads is the box that
    // asked for it.
    EXPECT_EQ(clip.reads.size(), 16u) << "each cell is asked for once";
    int boxOfCell6 = -1;
    for (size_t i = 0; i < clip.reads.size(); ++i)
        if (clip.reads[i] == 6)
            boxOfCell6 = static_cast<int>(i);
    ASSERT_GE(boxOfCell6, 0);
    // The box whose request failed keeps the picture it held before the run.
    EXPECT_EQ(form.Picture1[static_cast<std::int16_t>(boxOfCell6)].picture(), earlier[static_cast<size_t>(boxOfCell6)]);
    for (std::int16_t state : form.cellState)
        EXPECT_EQ(state, 2);
}

// The store is refused before any picture was ever handed over, so no box receives a picture; all
// sixteen cells are still requested and every state is still set to 2.
TEST_F(DealTest, AFirstRunWhoseHandOverFailsLeavesEveryBoxEmpty) {
    ClipDouble clip(form);
    clip.refuseStore = true;
    form.PictureClip1 = &clip;
    form.Form_Load();
    for (std::int16_t box = 0; box < 16; ++box)
        EXPECT_EQ(form.Picture1[box].picture(), nullptr);
    for (std::int16_t state : form.cellState)
        EXPECT_EQ(state, 2);
    EXPECT_EQ(clip.reads.size(), 16u);
}

TEST_F(DealTest, FailingSeedsLeaveTheGeneratorAsItWasAndTheRunGoesOn) {
    // Both timeOfDay and formatNow now throw, so randomize is never reached.
    services.clockFails = true;
    // The generator starts in the state of a freshly built one.
    ASSERT_EQ(services.generator().state(), rt::RandomGenerator().state());
    form.Form_Load();
    EXPECT_TRUE(services.seeds.empty());
    expectCompleteDeal(form);
    // Only the run's draws moved the generator: no failed seeding touched it.
    rt::RandomGenerator untouched;
    // Replaying the same number of draws on a fresh generator must reach the same state if only
    // draws moved it.
    for (long i = 0; i < services.draws; ++i)
        untouched.next();
    EXPECT_EQ(services.generator().state(), untouched.state());
    // A picture choice plus sixteen cells needs at least 17 draws.
    EXPECT_GT(services.draws, 16);
}

TEST(PictureLibrary, ItsCreationDecodesNoPictureAndSizesEveryBoxToItsPicture) {
    // The library is loaded straight from its layout resource.
    rt::Form library(QStringLiteral(":/layouts/frmIMAGES.json"));
    const rt::ControlArray<rt::PictureBox> boxes = library.array<rt::PictureBox>("Picture1");
    ASSERT_EQ(boxes.count(), 50u);
    std::set<std::uint32_t> handles;
    for (std::int16_t i = 0; i < 50; ++i) {
        SCOPED_TRACE(i);
        const rt::Picture picture = boxes[i].picture();
        ASSERT_NE(picture, nullptr);
        // Loading the layout gives each box its picture without decoding it.
        EXPECT_FALSE(picture->decoded());
        EXPECT_EQ(picture->size(), QSize(240, 180));
        // 244 x 184 is the 240 x 180 picture plus 2 pixels of border on every side.
        EXPECT_EQ(boxes[i].pixelRect().size(), QSize(244, 184)) << "sunken border around its picture";
        handles.insert(rt::handleOf(picture));
    }
    // Fifty distinct handles mean no two boxes share a picture.
    EXPECT_EQ(handles.size(), 50u);

    // Cutting one picture decodes that one alone.
    ClipDouble clip(library);
    // Handing picture 12 to the component, which must cut it into cells, is expected to decode
    // that picture and no other.
    clip.setSourcePicture(boxes[12].picture());
    for (std::int16_t i = 0; i < 50; ++i)
        EXPECT_EQ(boxes[i].picture()->decoded(), i == 12) << i;
}
