#include <cstring>
#include <limits>
#include <list>
#include <memory>
#include <vector>

#include "quorvel/maintenance/pwcsuboperationparam.h"
#include "support/test.h"

namespace test {
namespace {

using Steps = std::list<CPWCSubOperationParam*>;

template <class Block>
std::unique_ptr<CPWCSubOperationParam> StepOf(EPWCOperationType type, const Block& block) {
    auto step = std::make_unique<CPWCSubOperationParam>();
    EXPECT_TRUE(step->Init_Param(type, &block, sizeof block));
    return step;
}

template <class Block>
Block BlockOf(const CPWCSubOperationParam& step) {
    Block block{};
    EXPECT_EQ(step.ParamBufferLen_Get(), static_cast<int>(sizeof block));
    if (step.ParamBuffer_Get() != nullptr) std::memcpy(&block, step.ParamBuffer_Get(), sizeof block);
    return block;
}

TEST(Steps, TakeACopyOfABlockOfTheirKindsSize) {
    std::int32_t wait = 1500;
    CPWCSubOperationParam step;
    EXPECT_EQ(step.Type_Get(), EPWCOperationType::None);
    ASSERT_TRUE(step.Init_Param(EPWCOperationType::Wait, &wait, 4));
    wait = 1;
    EXPECT_EQ(BlockOf<SPWCWaitParam>(step).Duration_ms, 1500);

    const SPWCSpitParam spit{{{250, 100, 1000}, 0xFFFFFFFF}, 2000, 11000, 12288, -5};
    ASSERT_TRUE(step.Init_Param(EPWCOperationType::Spit, &spit, sizeof spit));
    EXPECT_EQ(step.Type_Get(), EPWCOperationType::Spit);
    EXPECT_EQ(std::memcmp(step.ParamBuffer_Get(), &spit, 32), 0);

    // A refill from the step's own block keeps it.
    ASSERT_TRUE(step.Init_Param(EPWCOperationType::Spit, step.ParamBuffer_Get(), step.ParamBufferLen_Get()));
    EXPECT_EQ(std::memcmp(step.ParamBuffer_Get(), &spit, 32), 0);
}

TEST(Steps, RefuseAWrongLengthOrNoBlock) {
    const std::int64_t wide = 7;
    for (const auto& [buffer, length] : {std::pair<const void*, int>{&wide, 8}, {nullptr, 4}, {&wide, 0}}) {
        CPWCSubOperationParam step;
        LogCapture log;
        EXPECT_FALSE(step.Init_Param(EPWCOperationType::Wait, buffer, length));
        EXPECT_EQ(log.Take(), Failures(1));
        EXPECT_EQ(step.Type_Get(), EPWCOperationType::Wait);
        EXPECT_EQ(step.ParamBuffer_Get(), nullptr);
        EXPECT_EQ(step.ParamBufferLen_Get(), 0);
        EXPECT_EQ(step.Clone(), nullptr);
    }
}

TEST(Steps, OfKindsWithoutABlockIgnoreTheBuffer) {
    const std::int32_t value = 3;
    for (const auto type : {EPWCOperationType::X_GoHome, EPWCOperationType::None, EPWCOperationType{25}}) {
        CPWCSubOperationParam step;
        EXPECT_TRUE(step.Init_Param(EPWCOperationType::Wait, &value, 4));
        EXPECT_TRUE(step.Init_Param(type, &value, 4));
        EXPECT_EQ(step.Type_Get(), type);
        EXPECT_EQ(step.ParamBuffer_Get(), nullptr);
        EXPECT_EQ(step.ParamBufferLen_Get(), 0);
    }
}

TEST(Steps, BlockSizesFollowTheirKinds) {
    // clang-format off
    const std::vector<std::pair<EPWCOperationType, int>> sizes = {
        {EPWCOperationType::Wait, 4}, {EPWCOperationType::Spit, 32}, {EPWCOperationType::Spit_Simple, 16},
        {EPWCOperationType::AbsorbInkOfHead, 12}, {EPWCOperationType::AbsorbInkOfTray, 8},
        {EPWCOperationType::WipeInk, 16}, {EPWCOperationType::PurgeInk, 4}, {EPWCOperationType::M5_GoHome, 0},
        {EPWCOperationType::M5_Move, 4}, {EPWCOperationType::X_GoHome, 0}, {EPWCOperationType::X_Move, 4},
        {EPWCOperationType::Y_GoHome, 0}, {EPWCOperationType::Y_Move, 4}, {EPWCOperationType::Z_GoHome, 0},
        {EPWCOperationType::Z_Move, 4}, {EPWCOperationType::MotorContinueMove, 8},
        {EPWCOperationType::DeviceDrive, 4}};
    // clang-format on
    const std::array<unsigned char, 32> bytes{};
    for (const auto& [type, size] : sizes) {
        CPWCSubOperationParam step;
        EXPECT_TRUE(step.Init_Param(type, bytes.data(), size)) << static_cast<int>(type);
        EXPECT_EQ(step.ParamBufferLen_Get(), size);
        if (size > 0) {
            LogCapture log;
            EXPECT_FALSE(step.Init_Param(type, bytes.data(), size + 4));
        }
    }
}

TEST(Steps, CloneOwnsItsBlock) {
    const SPWCSpitParam spit{{{1, 2, 3}, 4}, 5, 6, 7, 8};
    const auto step = StepOf(EPWCOperationType::Spit, spit);
    const std::unique_ptr<CPWCSubOperationParam> copy(step->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->ParamBuffer_Get(), step->ParamBuffer_Get());
    EXPECT_EQ(std::memcmp(copy->ParamBuffer_Get(), &spit, 32), 0);

    CPWCSubOperationParam home;
    ASSERT_TRUE(home.Init_Param(EPWCOperationType::Z_GoHome, nullptr, 0));
    const std::unique_ptr<CPWCSubOperationParam> homeCopy(home.Clone());
    EXPECT_EQ(homeCopy->Type_Get(), EPWCOperationType::Z_GoHome);
    EXPECT_EQ(homeCopy->ParamBuffer_Get(), nullptr);
}

TEST(Steps, AdjustTheTrayHeightWithinItsRange) {
    auto wipe = StepOf(EPWCOperationType::WipeInk, SWipeInkParam{1, 2, 3, 30});
    EXPECT_TRUE(wipe->AdjustHeadHeight(-50));
    EXPECT_EQ(BlockOf<SWipeInkParam>(*wipe).InkTrayHeight_pulse, 0);
    EXPECT_TRUE(wipe->AdjustHeadHeight(20));
    EXPECT_EQ(BlockOf<SWipeInkParam>(*wipe).HeadMoveDistance_Wipe, 3);
    EXPECT_EQ(BlockOf<SWipeInkParam>(*wipe).InkTrayHeight_pulse, 20);

    auto head = StepOf(EPWCOperationType::AbsorbInkOfHead, SAbsorbInkOfHeadParam{{10, 11}, 100});
    EXPECT_TRUE(head->AdjustHeadHeight(std::numeric_limits<int>::max()));
    EXPECT_EQ(BlockOf<SAbsorbInkOfHeadParam>(*head).InkTrayHeight_pulse, std::numeric_limits<int>::max());
    EXPECT_EQ(BlockOf<SAbsorbInkOfHeadParam>(*head).AbsorbInkOfTray.IndexCombineValue, 11U);

    auto spit = StepOf(EPWCOperationType::Spit, SPWCSpitParam{{{1, 2, 3}, 4}, 5, 600, 7, 8});
    EXPECT_TRUE(spit->AdjustHeadHeight(-100));
    EXPECT_EQ(BlockOf<SPWCSpitParam>(*spit).InkTrayHeight_pulse, 500);

    const SPWCSpitParam_Simple simple{{100, 200, 300}, 400};
    auto untouched = StepOf(EPWCOperationType::Spit_Simple, simple);
    EXPECT_TRUE(untouched->AdjustHeadHeight(-1000));
    EXPECT_EQ(std::memcmp(untouched->ParamBuffer_Get(), &simple, sizeof simple), 0);
}

TEST(Steps, ListCopiesAreDeepAndReplaceTheDestination) {
    Steps source{StepOf(EPWCOperationType::Wait, SPWCWaitParam{5}).release(), new CPWCSubOperationParam,
                 StepOf(EPWCOperationType::X_Move, SPWCMove_X_Param{-9}).release()};
    Steps destination{StepOf(EPWCOperationType::Wait, SPWCWaitParam{1}).release()};
    ASSERT_TRUE(CPWCSubOperationParam::ParamList_Copy(source, destination));
    ASSERT_EQ(destination.size(), 3U);
    EXPECT_EQ((*std::next(destination.begin()))->Type_Get(), EPWCOperationType::None);
    EXPECT_EQ(destination.back()->Type_Get(), EPWCOperationType::X_Move);
    static_cast<SPWCWaitParam*>(destination.front()->ParamBuffer_Get())->Duration_ms = 77;
    EXPECT_EQ(BlockOf<SPWCWaitParam>(*source.front()).Duration_ms, 5);

    // A list copied onto itself keeps its content.
    ASSERT_TRUE(CPWCSubOperationParam::ParamList_Copy(source, source));
    ASSERT_EQ(source.size(), 3U);
    EXPECT_EQ(BlockOf<SPWCWaitParam>(*source.front()).Duration_ms, 5);

    // A step that cannot be cloned leaves the destination as it was.
    auto broken = std::make_unique<CPWCSubOperationParam>();
    {
        LogCapture quiet;
        EXPECT_FALSE(broken->Init_Param(EPWCOperationType::Wait, nullptr, 4));
    }
    Steps withBroken{broken.get()};
    LogCapture log;
    EXPECT_FALSE(CPWCSubOperationParam::ParamList_Copy(withBroken, destination));
    EXPECT_EQ(log.Take(), Failures(3));  // the block, the clone and the copy
    EXPECT_EQ(destination.size(), 3U);

    source.push_back(nullptr);
    EXPECT_TRUE(CPWCSubOperationParam::ParamList_ReleaseContent(source));
    EXPECT_TRUE(source.empty());
    EXPECT_TRUE(CPWCSubOperationParam::ParamList_ReleaseContent(destination));
}

}  // namespace
}  // namespace test
