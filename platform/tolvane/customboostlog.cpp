#include "tolvane/customboostlog.h"

#include <boost/log/attributes/named_scope.hpp>
#include <boost/log/attributes/value_extraction.hpp>
#include <boost/log/core.hpp>
#include <boost/log/sources/record_ostream.hpp>
#include <boost/smart_ptr/make_shared_object.hpp>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

#include "tolvane/log.h"

namespace {

namespace logging = boost::log;
using logging::attributes::named_scope;

/// Prints the records of the shared logger, and no others: the core also carries whatever the host logs itself.
class CStandardErrorSink : public logging::sinks::sink {
public:
    CStandardErrorSink() : sink(false) {}

    bool will_consume(const logging::attribute_value_set& values) override {
        const auto scopes = logging::extract<named_scope::value_type>("Scope", values);
        return scopes && !scopes->empty() && logging::extract<int>("Severity", values);
    }

    void consume(const logging::record_view& record) override {
        const logging::attribute_value_set& values = record.attribute_values();
        const auto scopes = logging::extract<named_scope::value_type>("Scope", values);
        const logging::attributes::named_scope_entry& scope = scopes->back();
        const bool error =
            logging::extract<int>("Severity", values).get() >= static_cast<int>(tolvane::Severity::Error);
        const std::string line = (error ? "[error] " : "[info] ") +
                                 logging::extract_or_default<std::string>("Message", values, std::string()) + " | " +
                                 scope.scope_name.str() + " | " + scope.file_name.str() + ":" +
                                 std::to_string(scope.line) + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
    }

    void flush() override { std::fflush(stderr); }
};

class CSharedLog {
public:
    static CSharedLog& Instance() {
        static CSharedLog instance;
        return instance;
    }

    CSharedLog(const CSharedLog&) = delete;
    CSharedLog& operator=(const CSharedLog&) = delete;

    CCustomBoostLog::Logger& Logger() { return m_Logger; }

    void Attach(const CCustomBoostLog::SinkPtr& sink) {
        const std::lock_guard lock(m_Mutex);
        m_Attached.insert(sink);
        m_Core->add_sink(sink);
        m_Core->remove_sink(m_StandardError);
    }

    void Detach(const CCustomBoostLog::SinkPtr& sink) {
        const std::lock_guard lock(m_Mutex);
        m_Attached.erase(sink);
        if (m_Attached.empty()) m_Core->add_sink(m_StandardError);
        m_Core->remove_sink(sink);
    }

private:
    CSharedLog() {
        m_Logger.add_attribute("Scope", named_scope());
        m_Core->add_sink(m_StandardError);
    }

    // The core can outlive this library, and with it the code of the sink.
    ~CSharedLog() { m_Core->remove_sink(m_StandardError); }

    const logging::core_ptr m_Core = logging::core::get();
    const CCustomBoostLog::SinkPtr m_StandardError = boost::make_shared<CStandardErrorSink>();
    CCustomBoostLog::Logger m_Logger;
    std::mutex m_Mutex;
    std::set<CCustomBoostLog::SinkPtr> m_Attached;
};

}  // namespace

CCustomBoostLog::Logger& CCustomBoostLog::BoostLog_Get() {
    return CSharedLog::Instance().Logger();
}

void CCustomBoostLog::Sink_Attach(const SinkPtr& sink) {
    if (sink) CSharedLog::Instance().Attach(sink);
}

void CCustomBoostLog::Sink_Detach(const SinkPtr& sink) {
    CSharedLog::Instance().Detach(sink);
}

void tolvane::Push(const Site& site, Severity severity, std::string_view message) noexcept {
    try {
        const named_scope::sentry scope(site.function, site.file, site.line,
                                        logging::attributes::named_scope_entry::function);
        BOOST_LOG_SEV(CCustomBoostLog::BoostLog_Get(), static_cast<int>(severity))
            .write(message.data(), static_cast<std::streamsize>(message.size()));
    } catch (...) {  // A sink that throws must not fail the operation that the record reports on.
    }
}
