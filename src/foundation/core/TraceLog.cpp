#include "foundation/core/Config.h"
#include "foundation/core/Utils.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

#include <ctime>
#include <mutex>

namespace Utils {

namespace {

using namespace std::chrono;

// Room for the 30000 characters that a report attaches, at four bytes each.
constexpr std::size_t KEPT_BYTES = 128 * 1024;

/// Asking the C library costs more than the rest of a trace line, and zones only ever change on a quarter hour.
seconds utcOffsetAt(sys_seconds date) {
    using QuarterHours = duration<long, std::ratio<15 * 60>>;
    thread_local auto knownQuarter = sys_time<QuarterHours>::min();
    thread_local seconds offset;
    if (const auto quarter = floor<QuarterHours>(date); quarter != knownQuarter) {
        const std::time_t time = date.time_since_epoch().count();
        std::tm local{};
        localtime_r(&time, &local);
        offset = seconds(local.tm_gmtoff);
        knownQuarter = quarter;
    }
    return offset;
}

/// "HH:mm:ss"
std::string localTime() {
    const auto utc = floor<seconds>(Platform::clock().date());
    const auto local = utc + utcOffsetAt(utc);
    const hh_mm_ss time(local - floor<days>(local));
    const auto tens = [](auto part) { return static_cast<char>('0' + part.count() / 10); };
    const auto ones = [](auto part) { return static_cast<char>('0' + part.count() % 10); };
    return {tens(time.hours()),   ones(time.hours()),  ':', tens(time.minutes()), ones(time.minutes()), ':',
            tens(time.seconds()), ones(time.seconds())};
}

class TraceLog {
public:
    void append(std::string_view time, std::string_view text) {
        text.remove_prefix(text.size() - std::min(text.size(), KEPT_BYTES));
        const std::lock_guard lock(m_mutex);
        m_text.append("[NOW ").append(time).append("] ").append(text).push_back('\n');
        // Trimming only at twice the size moves each byte once.
        if (m_text.size() > 2 * KEPT_BYTES)
            dropOldText();
    }

    std::string tail(std::size_t characters) const {
        const std::lock_guard lock(m_mutex);
        return Platform::Utf8::right(m_text, characters);
    }

private:
    void dropOldText() {
        std::size_t cut = m_text.size() - KEPT_BYTES;
        while ((m_text[cut] & 0xC0) == 0x80) // inside a character
            ++cut;
        m_text.erase(0, cut);
    }

    mutable std::mutex m_mutex;
    std::string m_text;
};

TraceLog& traceLog() {
    // Never destroyed: destructors of other statics may trace.
    static auto* const instance = new TraceLog;
    return *instance;
}

} // namespace

void trace(std::string_view text) {
    traceLog().append(localTime(), text);
    if (!Config::LOGS_ENABLED)
        return;
    const bool isWarning = text.find("[ERROR]") != text.npos || text.find("[WARNING]") != text.npos;
    Platform::log(isWarning ? Platform::LogType::Warning : Platform::LogType::Info, text);
}

std::string traceTexts(std::size_t maxCharacters) {
    return traceLog().tail(maxCharacters);
}

std::string getTimeStampString() {
    return localTime().substr(0, 5);
}

} // namespace Utils
