/*
 * Checks how signed distances and general directions become axis directions and board bits, and
 * how motor records are built from stored settings. The static functions of CMotorParamStorage
 * read the shared settings behind QV_MoveCommonParam(), so a test that needs them loads them
 * first. A distance and the origin side give direction 1 or 2, and comparing that with the axis's
 * zero board direction gives the bit. Overloads that take a parameter type first look up its
 * motor, and a type without one goes on as motor None. CMotorParamProcessor stands apart and just
 * holds one record.
 */
#include <string>

#include "quorvel/motion/motorparamstorage.h"
#include "support/test.h"

namespace test {
namespace {

/// Loads the library's motion settings with the same origin side and zero board direction on every axis.
void SetAxes(int origin, int zero) {
    // The settings hold enum texts, so the numbers are turned into texts. The other axes have
    // enums of their own and are converted below.
    const std::string o = CEnumHelper::Enum2String_Eng(ELocationType_X{origin});
    const std::string z = CEnumHelper::Enum2String_Eng(EScanDirection_X{zero});
    const auto axis = [](const char* name, const std::string& text) {
        return std::string("<") + name + ">" + text + "</" + name + ">";
    };
    // A failed ASSERT returns from this helper only, and the calling test goes on with whatever
    // settings are loaded.
    ASSERT_TRUE(Load(*QV_MoveCommonParam(), "<MotorOriginType>" + axis("X", o) +
                                                axis("Y", CEnumHelper::Enum2String_Eng(ELocationType_Y{origin})) +
                                                axis("Z", CEnumHelper::Enum2String_Eng(ELocationType_Z{origin})) +
                                                axis("M5", CEnumHelper::Enum2String_Eng(ELocationType_M5{origin})) +
                                                "</MotorOriginType><SZeroMotorBoardDirection>" + axis("X", z) +
                                                axis("Y", CEnumHelper::Enum2String_Eng(EScanDirection_Y{zero})) +
                                                axis("Z", CEnumHelper::Enum2String_Eng(EScanDirection_Z{zero})) +
                                                axis("M5", CEnumHelper::Enum2String_Eng(EScanDirection_M5{zero})) +
                                                "</SZeroMotorBoardDirection>"));
}

// Reads the value through the X member whichever axis it belongs to. This works only while the
// per-axis members of UDirectionType share one value, which Direction relies on as well.
int ValueOf(UDirectionType direction) {
    return static_cast<int>(direction.X);
}

UDirectionType Direction(int value) {
    UDirectionType direction;
    direction.X = EScanDirection_X{value};
    return direction;
}

// The motors that have an axis. The order must match the labels array below, which is indexed
// along with it.
constexpr EMotorIdType kAxes[] = {EMotorIdType::X, EMotorIdType::Y, EMotorIdType::Z, EMotorIdType::M5};

// A wrong bit drives a carriage into its end stop, so every axis, origin side and sign is checked.
TEST(MotorParamStorage, DirectionsFollowTheOriginSide) {
    struct Case {
        int origin;
        int towardOrigin, still, awayFromOrigin;  // the directions of the distances -5, 0 and 5
        // Z has its own column although both rows agree; without an origin side its positive
        // direction differs from the others.
        int positiveXYM5, positiveZ;
    };
    // With origin side 1 the distance 5 gives direction 1 and -5 gives 2; side 2 swaps them. A
    // distance of 0 gives 1 on either side.
    const Case cases[] = {
        {1, 2, 1, 1, 1, 1},
        {2, 1, 1, 2, 2, 2},
    };
    for (const Case& c : cases) {
        // The zero board direction is 2, so only direction 2 gives bit 0 below.
        SetAxes(c.origin, 2);
        for (EMotorIdType motor : kAxes) {
            SCOPED_TRACE(CEnumHelper::Enum2String_Eng(motor) + " origin " + std::to_string(c.origin));
            LogCapture log;
            UDirectionType direction{};
            ASSERT_TRUE(CMotorParamStorage::Distance_2_DirType(motor, -5, direction));
            EXPECT_EQ(ValueOf(direction), c.towardOrigin);
            ASSERT_TRUE(CMotorParamStorage::Distance_2_DirType(motor, 0, direction));
            EXPECT_EQ(ValueOf(direction), c.still);
            ASSERT_TRUE(CMotorParamStorage::Distance_2_DirType(motor, 5, direction));
            EXPECT_EQ(ValueOf(direction), c.awayFromOrigin);

            const int positive = motor == EMotorIdType::Z ? c.positiveZ : c.positiveXYM5;
            ASSERT_TRUE(
                CMotorParamStorage::MotorDir_General2Certain(motor, EDirectionGeneralType::Positive, direction));
            EXPECT_EQ(ValueOf(direction), positive);
            ASSERT_TRUE(CMotorParamStorage::MotorDir_Positive_Get(motor, direction));
            EXPECT_EQ(ValueOf(direction), positive);
            // None is handled as Negative. The two directions are 1 and 2, so 3 - positive is the
            // opposite one.
            for (auto general : {EDirectionGeneralType::Negative, EDirectionGeneralType::None}) {
                ASSERT_TRUE(CMotorParamStorage::MotorDir_General2Certain(motor, general, direction));
                EXPECT_EQ(ValueOf(direction), 3 - positive);
            }

            // Direction 0 does not count as positive and gives bit 1, as it does not equal the
            // zero direction.
            for (int value : {0, 1, 2}) {
                EXPECT_EQ(CMotorParamStorage::DirIsPositive(motor, Direction(value)), value == positive) << value;
                EXPECT_EQ(CMotorParamStorage::DirectionType_2_BoardDir(motor, Direction(value)), value == 2 ? 0 : 1);
            }
            EXPECT_THAT(log.Take(), IsEmpty());
        }
    }
}

// Motion modules rely on this: without an origin side a move has direction 0, and positive is direction 2 but on Z.
TEST(MotorParamStorage, AnAxisWithoutAnOriginSide) {
    SetAxes(0, 1);
    const char* const labels[] = {"motorOriginType.x = 0", "motorOriginType.y = 0", "motorOriginType.z = 0",
                                  "motorOriginType.m5 = 0"};
    for (int axis = 0; axis < 4; ++axis) {
        const EMotorIdType motor = kAxes[axis];
        LogCapture log;
        UDirectionType direction = Direction(2);
        EXPECT_TRUE(CMotorParamStorage::Distance_2_DirType(motor, 5, direction));
        EXPECT_EQ(ValueOf(direction), 0);
        EXPECT_THAT(log.Take(), ElementsAre(labels[axis]));

        const int positive = motor == EMotorIdType::Z ? 1 : 2;
        EXPECT_TRUE(CMotorParamStorage::MotorDir_General2Certain(motor, EDirectionGeneralType::Positive, direction));
        EXPECT_EQ(ValueOf(direction), positive);
        EXPECT_TRUE(CMotorParamStorage::MotorDir_General2Certain(motor, EDirectionGeneralType::Negative, direction));
        EXPECT_EQ(ValueOf(direction), 3 - positive);
        // Without an origin side no direction counts as positive, not even the one just returned
        // for Positive, so the two functions cannot be used to check each other.
        for (int value : {0, 1, 2}) EXPECT_FALSE(CMotorParamStorage::DirIsPositive(motor, Direction(value)));
        EXPECT_THAT(log.Take(), IsEmpty());
    }

    unsigned short board = 7;
    // Y has no origin side, so the distance gives direction 0. That differs from the zero
    // direction 1, and the bit is 1.
    EXPECT_TRUE(CMotorParamStorage::Distance_2_DirBoard_UInt16(EMotorParamType::Y, 5, board));
    EXPECT_EQ(board, 1);
}

TEST(MotorParamStorage, BoardDirectionOfADistance) {
    ASSERT_TRUE(Load(*QV_MoveCommonParam(),
                     "<MotorOriginType><X>Left</X><Z>Down</Z></MotorOriginType>"
                     "<SZeroMotorBoardDirection><X>Left2Right</X><Z>Up2Down</Z></SZeroMotorBoardDirection>"));
    unsigned short board = 7;
    // Both X types use the settings of axis X. A move of 10 leads away from Left, which is
    // Left2Right and equals the zero direction, so the bit is 0.
    EXPECT_TRUE(CMotorParamStorage::Distance_2_DirBoard_UInt16(EMotorParamType::X_Clean, 10, board));
    EXPECT_EQ(board, 0);
    EXPECT_TRUE(CMotorParamStorage::Distance_2_DirBoard_UInt16(EMotorParamType::X_PrintReturn, -10, board));
    EXPECT_EQ(board, 1);
    // With the origin Down, a move of 10 goes up, against the zero direction Up2Down, so the bit
    // is 1.
    EXPECT_TRUE(CMotorParamStorage::Distance_2_DirBoard_UInt16(EMotorParamType::Z, 10, board));
    EXPECT_EQ(board, 1);
    EXPECT_TRUE(CMotorParamStorage::Distance_2_DirBoard_UInt16(EMotorParamType::Z, -10, board));
    EXPECT_EQ(board, 0);
}

TEST(MotorParamStorage, MotorsWithoutAnAxisFail) {
    SetAxes(1, 1);
    LogCapture log;
    UDirectionType direction = Direction(2);
    EXPECT_FALSE(CMotorParamStorage::Distance_2_DirType(EMotorIdType::M6, 1, direction));
    EXPECT_FALSE(
        CMotorParamStorage::MotorDir_General2Certain(EMotorIdType::M4, EDirectionGeneralType::Positive, direction));
    EXPECT_FALSE(CMotorParamStorage::MotorDir_Positive_Get(EMotorIdType::None, direction));
    EXPECT_FALSE(CMotorParamStorage::DirIsPositive(EMotorIdType::M6, Direction(1)));
    // This function returns the bit itself, so it reports failure as -1.
    EXPECT_EQ(CMotorParamStorage::DirectionType_2_BoardDir(EMotorIdType::M6, direction), -1);
    EXPECT_EQ(ValueOf(direction), 2);
    EXPECT_THAT(log.Take(),
                ElementsAre("motorId = M6", "motorId = M4", "motorId = None", "motorId = M6", "motorId = 6"));

    unsigned short board = 7;
    EXPECT_FALSE(CMotorParamStorage::Distance_2_DirBoard_UInt16(EMotorParamType::M4, 1, board));
    EXPECT_EQ(board, 7);
    EXPECT_EQ(CMotorParamStorage::DirectionType_2_BoardDir(EMotorParamType::None, direction), -1);
    EXPECT_FALSE(CMotorParamStorage::MotorDir_Positive_Get(EMotorParamType::M6, direction));
    EXPECT_FALSE(CMotorParamStorage::DirIsPositive(EMotorParamType{42}, direction));
    EXPECT_FALSE(CMotorParamStorage::Distance_2_DirType(EMotorParamType::M4, 1, direction));
    // Two lines come from each call: the type lookup logs the type number, then the step for the
    // motor logs None or 0. The numbers differ between the enums, M6 being type 8 but motor 6.
    EXPECT_THAT(log.Take(), ElementsAre("type = 6", "motorId = None", "type = 0", "motorId = 0", "type = 8",
                                        "motorId = None", "type = 42", "motorId = None", "type = 6", "motorId = None"));
}

TEST(MotorParamStorage, TypesAndMotors) {
    LogCapture log;
    using T = EMotorParamType;
    using M = EMotorIdType;
    // The three X types share one motor, so the way back from motor X gives plain X.
    const std::pair<T, M> pairs[] = {
        {T::X, M::X}, {T::X_PrintReturn, M::X}, {T::X_Clean, M::X}, {T::Y, M::Y}, {T::Z, M::Z}, {T::M5, M::M5}};
    for (auto [type, motor] : pairs) EXPECT_EQ(CMotorParamStorage::MotorParamType_2_MotorIdType(type), motor);
    EXPECT_THAT(log.Take(), IsEmpty());
    // A motor M6 exists, but the type M6 does not lead to it and gives None with a log line. The
    // way back gives None silently.
    EXPECT_EQ(CMotorParamStorage::MotorParamType_2_MotorIdType(T::M6), M::None);
    EXPECT_THAT(log.Take(), ElementsAre("type = 8"));

    EXPECT_EQ(CMotorParamStorage::MotorIdType_2_MotorParamType(M::X), T::X);
    EXPECT_EQ(CMotorParamStorage::MotorIdType_2_MotorParamType(M::Z), T::Z);
    EXPECT_EQ(CMotorParamStorage::MotorIdType_2_MotorParamType(M::M5), T::M5);
    EXPECT_EQ(CMotorParamStorage::MotorIdType_2_MotorParamType(M::M4), T::None);
    EXPECT_EQ(CMotorParamStorage::MotorIdType_2_MotorParamType(M{9}), T::None);
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST(MotorParamStorage, ParameterRecords) {
    // The times sit at the edge of a 32-bit int once a millisecond is turned into 100000 units of
    // 10 ns: 21474 gives 2147400000, which fits below 2147483647, while 21475 gives 2147500000 and
    // -21475 falls under the lower limit.
    ASSERT_TRUE(Load(*QV_MoveCommonParam(),
                     "<SMotorMoveParam_List>"
                     "<X_PrintReturn><MaxFreq>9000</MaxFreq><MinFreq>90</MinFreq><PwmCount>3</PwmCount>"
                     "<AccelerateTime_ms>250</AccelerateTime_ms></X_PrintReturn>"
                     "<M4><AccelerateTime_ms>21474</AccelerateTime_ms></M4>"
                     "<Z><AccelerateTime_ms>21475</AccelerateTime_ms></Z>"
                     "<Y><AccelerateTime_ms>-21475</AccelerateTime_ms></Y>"
                     "</SMotorMoveParam_List>"));
    LogCapture log;
    SMotorParam param{};
    ASSERT_TRUE(CMotorParamStorage::MotorParam_Get(EMotorParamType::X_PrintReturn, param));
    EXPECT_EQ(param.MotorId, EMotorIdType::X);
    EXPECT_EQ(param.MaxFreq, 9000);
    EXPECT_EQ(param.MinFreq, 90);
    EXPECT_EQ(param.PwmCount, 3);
    EXPECT_EQ(param.AccelerateTime_10ns, 25000000);
    // A type without a motor still gives a record, with None as its motor.
    ASSERT_TRUE(CMotorParamStorage::MotorParam_Get(EMotorParamType::M4, param));
    EXPECT_EQ(param.MotorId, EMotorIdType::None);
    EXPECT_EQ(param.AccelerateTime_10ns, 2147400000);
    EXPECT_THAT(log.Take(), ElementsAre("type = 6"));

    // A time that does not fit the record is refused rather than wrapped.
    EXPECT_FALSE(CMotorParamStorage::MotorParam_Get(EMotorParamType::Z, param));
    EXPECT_FALSE(CMotorParamStorage::MotorParam_Get(EMotorParamType::Y, param));
    // X itself was not loaded, only X_PrintReturn, and the lookup does not fall back from one to
    // the other.
    EXPECT_FALSE(CMotorParamStorage::MotorParam_Get(EMotorParamType::X, param));
    EXPECT_EQ(log.Take(), Failures(4));
    EXPECT_EQ(param.AccelerateTime_10ns, 2147400000);
}

TEST(MotorParamProcessor, HoldsOneRecord) {
    CMotorParamProcessor processor;
    SMotorParam param{};
    ASSERT_TRUE(processor.MotorParam_Get(param));
    // A new processor belongs to no motor; its 40000000 units of 10 ns are 400 ms.
    EXPECT_EQ(param.MotorId, EMotorIdType::None);
    EXPECT_EQ(param.MaxFreq, 30000);
    EXPECT_EQ(param.MinFreq, 50);
    EXPECT_EQ(param.PwmCount, 0);
    EXPECT_EQ(param.AccelerateTime_10ns, 40000000);

    ASSERT_TRUE(processor.MotorParam_Set({EMotorIdType::Y, 1, 2, 3, 4}));
    EXPECT_EQ(processor.MotorParam_Get().PwmCount, 3);
    const CMotorParamProcessor copy(processor.MotorParam_Get());
    EXPECT_EQ(copy.MotorParam_Get().MotorId, EMotorIdType::Y);
}

}  // namespace
}  // namespace test
