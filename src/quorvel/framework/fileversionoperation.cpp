/*
 * Walks a directory for copies of one kind of configuration file, and either finds their highest
 * version or stamps them all with a given one. Create stores the task and starts the walk, which
 * calls ProcessFile for the files it meets. For a matching path ProcessFile makes a fresh
 * serializer from the kWalked table, loads the copy, and reads or sets its version. The result of
 * Version_Max_Get is final only once the walk has ended.
 */
#include "quorvel/framework/fileversionoperation.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <memory>
#include <string_view>
#include <utility>

#include "quorvel/calibration/serialize_caliconfig_horizon.h"
#include "quorvel/calibration/serialize_caliconfig_pattern.h"
#include "quorvel/job/serialize_basicconfig.h"
#include "quorvel/job/serialize_resolution.h"
#include "quorvel/layout/serialize_cartunit.h"
#include "quorvel/layout/serialize_colorgroupinfo.h"
#include "quorvel/motion/serialize_movecommonparam.h"
#include "quorvel/support/log.h"
#include "quorvel/support/paths.h"

using namespace quorvel;

namespace {

// Gives each constructor the same signature, so that its address fits the Create column of the
// table.
template <class Serializer>
CSerialize_Base* Make() {
    return new Serializer();
}

/// The kinds of file whose copies can be walked, one row each: the file name in lower case, and its serializer.
struct SWalked {
    std::string_view FileName;
    CSerialize_Base* (*Create)();
};
// Names must be entered in lower case, since the lookup lowers only the name it searches for.
constexpr SWalked kWalked[] = {
    {"resolutionoption.xml", &Make<CSerialize_Resolution>},
    {"globalbasicconfig.xml", &Make<CSerialize_BasicConfig>},
    {"caliconfig_pattern.xml", &Make<CSerialize_CaliConfig_Pattern>},
    {"movecommonparam.xml", &Make<CSerialize_MoveCommonParam>},
    {"colorgroupinfo.xml", &Make<CSerialize_ColorGroupInfo>},
    {"caliconfig_horizon.xml", &Make<CSerialize_CaliConfig_Horizon>},
    {"cartunitinfo.xml", &Make<CSerialize_CartUnit>},
};

std::string Lower(const std::string& text) {
    return boost::algorithm::to_lower_copy(text);
}

}  // namespace

CFileVersionOperation::CFileVersionOperation() = default;

// The walk uses this object's members and virtual methods, so it must have ended before they are
// destroyed.
CFileVersionOperation::~CFileVersionOperation() {
    Stop();
    Wait_Exit(kInfinite);
}

bool CFileVersionOperation::Create(std::string directory, std::string fileName, EFileVersion_Operation operation,
                                   int version) {
    // The members are set before the base class's Create, because the walk that it starts reads
    // them.
    m_FileName = std::move(fileName);
    m_Operation = operation;
    m_Version = version;
    return QV_CHECK(CBrowseDir::Create({std::move(directory)}, "*"));
}

int CFileVersionOperation::Version_Max_Get() {
    return m_Version_Max;
}

bool CFileVersionOperation::ProcessDir(std::string path) {
    return CBrowseDir::ProcessDir(std::move(path));
}

bool CFileVersionOperation::ProcessFile(std::string path) {
    if (!CBrowseDir::ProcessFile(path)) return QV_FAILURE();
    // A copy to stamp has the name in its own name: below a folder so named may lie files of any kind.
    const bool stamping = m_Operation == EFileVersion_Operation::FileVersion_Set;
    const std::string within = stamping ? ToText(ToPath(path).filename()) : path;
    // A substring match, so "CartUnitInfo.xml.bak" counts as a copy of "cartunitinfo.xml". When
    // looking for the maximum, the name may also stand in a folder of the path. Other files are
    // passed over as a success.
    if (Lower(within).find(Lower(m_FileName)) == std::string::npos) return true;

    const std::unique_ptr<CSerialize_Base> serializer(SerializeBase_Create());
    if (serializer == nullptr) return QV_FAILURE();
    if (!serializer->Deserialize(path)) return QV_FAILURE();
    switch (m_Operation) {
        case EFileVersion_Operation::FileVersion_GetMax:
            if (serializer->Version_Get() >= m_Version_Max) m_Version_Max = serializer->Version_Get();
            return true;
        case EFileVersion_Operation::FileVersion_Set:
            if (!serializer->Version_Set(m_Version, false)) return QV_FAILURE();
            // Saved to the path it was loaded from, so each copy is stamped in place.
            return QV_CHECK(serializer->Serialize(path));
    }
    return QV_FAILURE();
}

// Needs the whole name to equal a table row, apart from case, and returns null for other kinds.
// The caller owns the new object; ProcessFile puts it in a unique_ptr.
CSerialize_Base* CFileVersionOperation::SerializeBase_Create() {
    const std::string name = Lower(m_FileName);
    for (const SWalked& walked : kWalked) {
        if (walked.FileName == name) return walked.Create();
    }
    return nullptr;
}
