/*
 * Gathers log records in memory through a sink that stays attached to the logger for the life of a
 * LogCapture. Records arrive in consume, on the thread that logs, and the Take functions empty the
 * list.
 */
#include "support/logcapture.h"

#include <boost/log/attributes/named_scope.hpp>
#include <boost/log/attributes/value_extraction.hpp>
#include <boost/log/sinks/basic_sink_backend.hpp>
#include <boost/log/sinks/sync_frontend.hpp>
#include <boost/smart_ptr/make_shared_object.hpp>
#include <utility>

#include "tolvane/customboostlog.h"

namespace test {
namespace {

namespace logging = boost::log;

// With synchronized_feeding the frontend locks around consume, so threads that log at once do not
// meet in the vector.
struct Collector : logging::sinks::basic_sink_backend<logging::sinks::synchronized_feeding> {
    void consume(const logging::record_view& record) {
        const auto scopes = logging::extract<logging::attributes::named_scope_list>("Scope", record);
        // The last entry is the innermost scope, so a record must be written within at least one
        // named scope.
        const logging::attributes::named_scope_entry& scope = scopes.get().back();
        records.push_back({logging::extract<int>("Severity", record).get(),
                           logging::extract<std::string>("Message", record).get(), scope.scope_name.str(),
                           scope.file_name.str(), scope.line});
    }

    std::vector<Record> records;
};

using Sink = logging::sinks::synchronous_sink<Collector>;

}  // namespace

struct LogCapture::State {
    boost::shared_ptr<Sink> sink = boost::make_shared<Sink>();
};

LogCapture::LogCapture() : m_State(std::make_unique<State>()) {
    CCustomBoostLog::Sink_Attach(m_State->sink);
}

LogCapture::~LogCapture() {
    CCustomBoostLog::Sink_Detach(m_State->sink);
}

std::vector<Record> LogCapture::TakeRecords() {
    // The locked pointer lives until the statement ends, so no record can slip in between reading
    // the list and emptying it.
    return std::exchange(m_State->sink->locked_backend()->records, {});
}

Texts LogCapture::Take() {
    Texts messages;
    for (Record& record : TakeRecords()) messages.push_back(std::move(record.message));
    return messages;
}

}  // namespace test
