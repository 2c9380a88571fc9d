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
    const rt::Picture source = form.PictureClip1->sourcePicture();
    for (std::int16_t i = 0; i < 50; ++i)
        if (frmImages::instance().Picture1[i].picture() == source)
            return i;
    return -1;
}

// For each board box, the index of the component's cell it holds (-1 for anything else).
std::array<int, 16> dealtCells(frmLEVEL1& form) {
    std::map<std::uint32_t, int> cellOf;
    for (std::int16_t c = 0; c < 16; ++c)
        cellOf[rt::handleOf(form.PictureClip1->cellPicture(c))] = c;
    std::array<int, 16> cells{};
    for (std::int16_t box = 0; box < 16; ++box) {
        const auto it = cellOf.find(rt::handleOf(form.Picture1[box].picture()));
        cells[static_cast<size_t>(box)] = it == cellOf.end() ? -1 : it->second;
    }
    return cells;
}

void expectCompleteDeal(frmLEVEL1& form) {
    const std::array<int, 16> cells = dealtCells(form);
    const std::set<int> distinct(cells.begin(), cells.end());
    EXPECT_EQ(distinct.size(), 16u);
    EXPECT_EQ(*distinct.begin(), 0) << "every box holds a cell of the chosen picture";
    for (std::int16_t box = 0; box < 16; ++box) {
        EXPECT_FALSE(form.Picture1[box].autoSize());
        EXPECT_EQ(form.Picture1[box].dragMode(), rt::DragAutomatic);
        EXPECT_EQ(form.Picture1[box].pixelRect().size(), QSize(57, 41)) << "a box keeps its size";
    }
    for (std::int16_t state : form.cellState)
        EXPECT_EQ(state, 2);
}

double chiSquare(const std::vector<long>& counts, double expected) {
    double sum = 0;
    for (long c : counts)
        sum += (c - expected) * (c - expected) / expected;
    return sum;
}

class DealTest : public ::testing::Test {
protected:
    ServicesDouble services;
    ServicesScope scope{services};
    frmLEVEL1 form;
};

} // namespace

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
        services.time = run / 20.0;
        form.Form_Load();
        expectCompleteDeal(form);
        for (std::int16_t box = 0; box < 16; ++box) {
            const int cell = dealtCells(form)[static_cast<size_t>(box)];
            EXPECT_EQ(form.Picture1[box].picture(), form.PictureClip1->cellPicture(static_cast<std::int16_t>(cell)));
        }
    }
    EXPECT_EQ(frmImages::instancesCreated(), 1) << "later deals create no second library";
}

TEST_F(DealTest, EveryPictureFrom1To49IsChosenEvenlyAndPicture0Never) {
    constexpr int Runs = 4900;
    std::vector<long> counts(50, 0);
    for (int run = 0; run < Runs; ++run) {
        services.time = run / double(Runs);
        services.second = QString::number(run % 60);
        form.Form_Load();
        const int chosen = chosenPicture(form);
        ASSERT_GE(chosen, 0);
        ++counts[static_cast<size_t>(chosen)];
    }
    EXPECT_EQ(counts[0], 0);
    const std::vector<long> chosen(counts.begin() + 1, counts.end());
    for (size_t i = 0; i < chosen.size(); ++i)
        EXPECT_GT(chosen[i], 0) << "picture " << i + 1;
    // 48 degrees of freedom: the 0.1 % critical value is 84.04.
    EXPECT_LT(chiSquare(chosen, Runs / 49.0), 84.04);
}

TEST_F(DealTest, TheDealIsAUniformlyRandomArrangement) {
    constexpr int Runs = 9600;
    std::vector<long> firstBox(16, 0), pairs(256, 0);
    for (int run = 0; run < Runs; ++run) {
        services.time = run / double(Runs);
        form.Form_Load();
        const std::array<int, 16> cells = dealtCells(form);
        ++firstBox[static_cast<size_t>(cells[0])];
        ++pairs[static_cast<size_t>(cells[5] * 16 + cells[10])];
    }
    // The cell in box 0: 15 degrees of freedom, 0.1 % critical value 37.70.
    EXPECT_LT(chiSquare(firstBox, Runs / 16.0), 37.70);
    // The ordered pair in boxes 5 and 10 over its 240 possible values (a cell never pairs with
    // itself): 239 degrees of freedom, 0.1 % critical value 310.5.
    std::vector<long> possible;
    for (int a = 0; a < 16; ++a)
        for (int b = 0; b < 16; ++b) {
            if (a == b) {
                EXPECT_EQ(pairs[static_cast<size_t>(a * 16 + b)], 0);
            } else {
                possible.push_back(pairs[static_cast<size_t>(a * 16 + b)]);
            }
        }
    EXPECT_LT(chiSquare(possible, Runs / 240.0), 310.5);
}

TEST_F(DealTest, EveryRunSeedsTwiceAndPreparesTheBoardAgain) {
    form.Form_Load();
    form.Picture1[3].setAutoSize(true);
    form.Picture1[3].setDragMode(rt::DragManual);
    services.seeds.clear();
    services.time = 0.25;
    services.second = "42";
    form.Form_Load();
    EXPECT_EQ(services.seeds, (std::vector<double>{0.25, 42.0}));
    EXPECT_FALSE(form.Picture1[3].autoSize());
    EXPECT_EQ(form.Picture1[3].dragMode(), rt::DragAutomatic);
}

TEST_F(DealTest, ANewRunLeavesTheSwapBoxTheToolbarAndTheSolvedFlagAlone) {
    form.Form_Load();
    const rt::Picture swap = form.Picture1[16].picture();
    const rt::Picture close = form.Picture1[17].picture(), newPuzzle = form.Picture1[18].picture(),
                      help = form.Picture1[19].picture();
    form.Form_Load();
    EXPECT_EQ(form.Picture1[16].picture(), swap);
    EXPECT_EQ(form.Picture1[17].picture(), close);
    EXPECT_EQ(form.Picture1[18].picture(), newPuzzle);
    EXPECT_EQ(form.Picture1[19].picture(), help);
    EXPECT_FALSE(form.solved);
    EXPECT_FALSE(form.Picture1[16].visible());
}

TEST_F(DealTest, ARefusedHandOverRearrangesTheEarlierPicturesCells) {
    ClipDouble clip(form);
    form.PictureClip1 = &clip;
    form.Form_Load();
    const rt::Picture earlier = clip.sourcePicture();
    std::set<std::uint32_t> before;
    for (std::int16_t box = 0; box < 16; ++box)
        before.insert(rt::handleOf(form.Picture1[box].picture()));

    clip.refuseStore = true;
    for (int run = 0; run < 5; ++run) {
        services.time = 0.1 * run;
        form.Form_Load();
        EXPECT_EQ(clip.sourcePicture(), earlier);
        std::set<std::uint32_t> after;
        for (std::int16_t box = 0; box < 16; ++box)
            after.insert(rt::handleOf(form.Picture1[box].picture()));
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

    clip.failingCell = 6;
    clip.reads.clear();
    form.Form_Load();
    EXPECT_EQ(clip.reads.size(), 16u) << "each cell is asked for once";
    int boxOfCell6 = -1;
    for (size_t i = 0; i < clip.reads.size(); ++i)
        if (clip.reads[i] == 6)
            boxOfCell6 = static_cast<int>(i);
    ASSERT_GE(boxOfCell6, 0);
    EXPECT_EQ(form.Picture1[static_cast<std::int16_t>(boxOfCell6)].picture(), earlier[static_cast<size_t>(boxOfCell6)]);
    for (std::int16_t state : form.cellState)
        EXPECT_EQ(state, 2);
}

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
    services.clockFails = true;
    ASSERT_EQ(services.generator().state(), rt::RandomGenerator().state());
    form.Form_Load();
    EXPECT_TRUE(services.seeds.empty());
    expectCompleteDeal(form);
    // Only the run's draws moved the generator: no failed seeding touched it.
    rt::RandomGenerator untouched;
    for (long i = 0; i < services.draws; ++i)
        untouched.next();
    EXPECT_EQ(services.generator().state(), untouched.state());
    EXPECT_GT(services.draws, 16);
}
