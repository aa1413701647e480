#pragma once

#include <boost/log/sinks/sink.hpp>
#include <boost/log/sources/severity_logger.hpp>
#include <boost/smart_ptr/shared_ptr.hpp>

#include "os/export.h"

/// The logger that all modules of the process share.
///
/// A record has the attributes "Severity" (an int: 1 information, 2 error), "Message" and "Scope" (a
/// boost::log::attributes::named_scope_list whose last entry is the function, file and line that wrote the record).
/// While no sink is attached through this class, records go to standard error.
class PLATFORM_API CCustomBoostLog {
public:
    using Logger = boost::log::sources::severity_logger_mt<int>;
    using SinkPtr = boost::shared_ptr<boost::log::sinks::sink>;

    static Logger& BoostLog_Get();

    /// Adds the sink to the Boost.Log core in place of standard error.
    static void Sink_Attach(const SinkPtr& sink);
    /// Standard error comes back when the last sink has gone.
    static void Sink_Detach(const SinkPtr& sink);
};
