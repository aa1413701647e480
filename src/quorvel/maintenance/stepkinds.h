// The step kinds: the one table from which a step takes its block and the procedure file the element, reader and
// writer of each kind. The table itself lies with the file's format, in serialize_pwcconfigtool.cpp.
#pragma once

#include <cstddef>
#include <cstring>
#include <list>
#include <memory>
#include <string_view>

#include "quorvel/maintenance/pwcsuboperationparam.h"
#include "quorvel/maintenance/serialize_pwcconfigtool.h"
#include "quorvel/support/log.h"
#include "tamrapidxml/xmlfwd.h"

/// A friend of the step and of the procedure file, whose private members the rows name.
struct SPWCStepKinds {
    using Init = bool (CPWCSubOperationParam::*)(const void* buffer, int length);
    using Read = bool (CSerialize_PWCConfigTool::*)(tam::XmlNode* node, CPWCSubOperationParam& step);
    using Write = bool (CSerialize_PWCConfigTool::*)(tam::XmlDocument& doc, tam::XmlNode* parent,
                                                     const CPWCSubOperationParam& step);

    struct Row {
        EPWCOperationType type;
        std::string_view element;  ///< The element of a step in a procedure, which is not always the kind's text.
        int blockSize;             ///< 0 for a kind without a block.
        Init init;                 ///< The instance of Init_Param_Certain for the block; null without a block.
        Read read;
        Write write;
    };

    /// The row of a kind; null for "None" and for values outside the enumeration, which are never written.
    static const Row* Find(EPWCOperationType type);
    /// The row of a step element; null for a name that is no step's.
    static const Row* FindElement(std::string_view element);

    template <class Block>
    static constexpr Init InitOf() {
        return &CPWCSubOperationParam::Init_Param_Certain<Block>;
    }
};

template <class Block>
bool CPWCSubOperationParam::Init_Param_Certain(const void* buffer, int length) {
    if (length != static_cast<int>(sizeof(Block))) return QV_FAILURE();
    if (buffer == nullptr) return QV_FAILURE();
    auto block = std::make_unique<unsigned char[]>(sizeof(Block));
    std::memcpy(block.get(), buffer, sizeof(Block));
    m_ParamBuffer = std::move(block);
    m_ParamBufferLen = static_cast<int>(sizeof(Block));
    return true;
}

namespace quorvel::maintenance {

/// Makes `destination` a copy of `source` with steps of its own, deleting the steps it held; the two may be one list.
/// False, without a record of its own and with the destination unchanged, when a step cannot be cloned (Clone logs).
bool Steps_Copy(const std::list<CPWCSubOperationParam*>& source, std::list<CPWCSubOperationParam*>& destination);

}  // namespace quorvel::maintenance
