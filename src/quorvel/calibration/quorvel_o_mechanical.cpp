#include <utility>

#include "quorvel/calibration/quorvel_o_mechanical.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/log.h"

using namespace quorvel;

// A friend class rather than a friend function: a DLL cannot import a function that a class befriends.
struct SMechanicalCurrentAccess {
    static EPrintSpeedMode Speed(const CSerialize_CaliConfig_Mechanical& m) {
        return m.m_SurfaceParallel_Speed.m_Current;
    }
    static int Resolution(const CSerialize_CaliConfig_Mechanical& m) {
        return m.m_SurfaceParallel_Resolution.m_Current;
    }
};

namespace {

using Mechanical = CSerialize_CaliConfig_Mechanical;

/// Loads a new object from the file and gives act(object). If the load fails, logs "failure" in the caller's name and
/// gives failed(object); if anything throws, logs "failure" and gives a value-initialised result.
template <class Act, class Failed>
auto WithFile(const Site& site, Act act, Failed failed) {
    using Result = decltype(act(std::declval<Mechanical&>()));
    return Guard(site, Result{}, [&]() -> Result {
        Mechanical mechanical;
        if (mechanical.Deserialize()) return act(mechanical);
        Fail(site);
        return failed(mechanical);
    });
}

template <class Act>
bool WithFile(const Site& site, Act act) {
    return WithFile(site, act, [](Mechanical&) { return false; });
}

}  // namespace

bool QV_Mechanical_SurfaceParallel_PrintSpeedList_Get(EPrintSpeedMode* buffer, int& count) {
    const Site site = QV_HERE;
    return WithFile(
        site, [&](Mechanical& m) { return m.SurfaceParallel_PrintSpeed_SupportList_Get(buffer, count) || Fail(site); });
}

EPrintSpeedMode QV_Mechanical_SurfaceParallel_PrintSpeed_Get() {
    const auto current = [](Mechanical& m) { return SMechanicalCurrentAccess::Speed(m); };
    return WithFile(QV_HERE, current, current);
}

bool QV_Mechanical_SurfaceParallel_PrintSpeed_Set(EPrintSpeedMode mode) {
    return WithFile(QV_HERE, [&](Mechanical& m) { return m.SurfaceParallel_PrintSpeed_Set(mode); });
}

bool QV_Mechanical_SurfaceParallel_ResolutionList_Get(int* buffer, int& count) {
    const Site site = QV_HERE;
    return WithFile(
        site, [&](Mechanical& m) { return m.SurfaceParallel_Resolution_SupportList_Get(buffer, count) || Fail(site); });
}

int QV_Mechanical_SurfaceParallel_Resolution_Get() {
    const auto current = [](Mechanical& m) { return SMechanicalCurrentAccess::Resolution(m); };
    return WithFile(QV_HERE, current, current);
}

bool QV_Mechanical_SurfaceParallel_Resolution_Set(int resolution) {
    return WithFile(QV_HERE, [&](Mechanical& m) { return m.SurfaceParallel_Resolution_Set(resolution); });
}

bool QV_Mechanical_SurfaceParallel_ImageConfig_Get(SSurfaceParallel_Image& image) {
    return WithFile(QV_HERE, [&](Mechanical& m) {
        image = m.SurfaceParallel_Image_Get();
        return true;
    });
}

bool QV_Mechanical_SurfaceParallel_ImageConfig_Set(const SSurfaceParallel_Image& image) {
    const Site site = QV_HERE;
    return WithFile(site, [&](Mechanical& m) { return m.SurfaceParallel_Image_Set(image) || Fail(site); });
}

bool QV_Mechanical_HeadVertical_ImageConfig_Get(SHeadVertical_Image& image) {
    return WithFile(QV_HERE, [&](Mechanical& m) {
        image = m.HeadVertical_Image_Get();
        return true;
    });
}

bool QV_Mechanical_HeadVertical_ImageConfig_Set(const SHeadVertical_Image& image) {
    const Site site = QV_HERE;
    return WithFile(site, [&](Mechanical& m) { return m.HeadVertical_Image_Set(image) || Fail(site); });
}

bool QV_Mechanical_ColorAlignment_ColorIndexList_Get(int* buffer, int& count) {
    const Site site = QV_HERE;
    return WithFile(site, [&](Mechanical& m) {
        return SupportList_CopyOut(m.ColorAlignment_ColorIndexList_Get(), buffer, count) || Fail(site);
    });
}

bool QV_Mechanical_ColorAlignment_ImageConfig_Get(SColorAlignment_Image& image) {
    return WithFile(QV_HERE, [&](Mechanical& m) { return m.ColorAlignment_ImageConfig_Get(image); });
}

bool QV_Mechanical_ColorAlignment_ImageConfig_Set(const SColorAlignment_Image& image) {
    const Site site = QV_HERE;
    return WithFile(site, [&](Mechanical& m) { return m.ColorAlignment_ImageConfig_Set(image) || Fail(site); });
}

bool QV_Mechanical_HACH_Enable_Get() {
    return WithFile(QV_HERE, [](Mechanical& m) { return m.HeadAlignmentConfig_Horizontal_Get().Enable; });
}

int QV_Mechanical_HACH_BaseHeadIndex_Get(int lineIndex) {
    return WithFile(
        QV_HERE, [&](Mechanical& m) { return m.HACH_BaseHeadIndex_Get(lineIndex); }, [](Mechanical&) { return 0; });
}

bool QV_Mechanical_HACH_BaseHeadIndex_Set(int lineIndex, int headIndex) {
    return WithFile(QV_HERE, [&](Mechanical& m) { return m.HACH_BaseHeadIndex_Set(lineIndex, headIndex); });
}

bool QV_Mechanical_HACH_Image_Get(SHACH_Image& image) {
    return WithFile(QV_HERE, [&](Mechanical& m) {
        image = m.HACH_Image_Get();
        return true;
    });
}

bool QV_Mechanical_HACH_Image_Set(const SHACH_Image& image) {
    return WithFile(QV_HERE, [&](Mechanical& m) { return m.HACH_Image_Set(image); });
}

bool QV_Mechanical_HACV_Image_Get(SHACV_Image& image) {
    return WithFile(QV_HERE, [&](Mechanical& m) {
        image = m.HACV_Image_Get();
        return true;
    });
}

bool QV_Mechanical_HACV_Image_Set(const SHACV_Image& image) {
    return WithFile(QV_HERE, [&](Mechanical& m) { return m.HACV_Image_Set(image); });
}
