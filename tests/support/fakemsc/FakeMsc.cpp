// A stand-in for the speech SDK library: exports the entry points the SDK engine loads, records
// every call, and calls the registered callbacks from a thread of its own when the test says so.
// Tests reach it through the fakeMsc* functions below, loaded from the same library.

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#define FAKE_MSC_EXPORT extern "C" __attribute__((visibility("default")))

typedef void (*ResultCallback)(const char *, const char *, int, int, void *);
typedef void (*StatusCallback)(const char *, int, int, int, const void *, void *);
typedef void (*ErrorCallback)(const char *, int, const char *, void *);

namespace {

struct Registration
{
    ResultCallback onResult = nullptr;
    StatusCallback onStatus = nullptr;
    ErrorCallback onError = nullptr;
    void *userData = nullptr;
};

struct Failure
{
    int countdown; // 0: every call
    int code;
};

struct State
{
    std::mutex mutex;
    std::vector<std::string> calls;
    std::multimap<std::string, Failure> failures;
    std::map<std::string, Registration> sessions;
    std::string volume = "10";
    std::string sessionText; // keeps the returned id alive
    int nextSession = 1;
};

State &state()
{
    static State *s = new State;
    return *s;
}

std::string text(const char *s)
{
    return s ? std::string(s) : std::string("<null>");
}

// The code the call is to fail with, or 0. Caller holds the lock.
int failureFor(State &s, const std::string &function)
{
    auto range = s.failures.equal_range(function);
    for (auto it = range.first; it != range.second; ++it) {
        Failure &f = it->second;
        if (f.countdown == 0)
            return f.code;
        if (--f.countdown == 0) {
            const int code = f.code;
            s.failures.erase(it);
            return code;
        }
    }
    return 0;
}

// The callbacks registered for the session; false when it has none.
bool registrationOf(const char *sessionId, Registration &out)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.sessions.find(sessionId);
    if (it == s.sessions.end() || !it->second.onResult)
        return false;
    out = it->second;
    return true;
}

int record(const std::string &function, const std::string &line)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.calls.push_back(function + (line.empty() ? "" : " " + line));
    return failureFor(s, function);
}

} // namespace

FAKE_MSC_EXPORT int mscLogin(const char *user, const char *password, const char *params)
{
    return record("mscLogin",
                  "user=" + text(user) + " password=" + text(password) + " params=" + text(params));
}

FAKE_MSC_EXPORT int mscLogout(void)
{
    return record("mscLogout", "");
}

FAKE_MSC_EXPORT const char *mscUploadData(const char *name, const void *data, unsigned int length,
                                          const char *params, int *errorCode)
{
    const std::string body(static_cast<const char *>(data), length);
    *errorCode = record("mscUploadData", "name=" + text(name) + " params=" + text(params) + " data=" + body);
    return "";
}

FAKE_MSC_EXPORT const char *mscGetVersion(const char *name, int *errorCode)
{
    *errorCode = record("mscGetVersion", "name=" + text(name));
    return *errorCode == 0 ? "5.0.27.fake" : "";
}

FAKE_MSC_EXPORT const char *QISRSessionBegin(const char *grammarList, const char *params, int *errorCode)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const std::string id = "sid-" + std::to_string(s.nextSession++);
    s.calls.push_back("QISRSessionBegin grammar=" + text(grammarList) + " params=" + text(params) + " -> " +
                      id);
    *errorCode = failureFor(s, "QISRSessionBegin");
    if (*errorCode != 0)
        return nullptr;
    s.sessionText = id;
    s.sessions[id] = Registration();
    return s.sessionText.c_str();
}

FAKE_MSC_EXPORT int QISRSessionEnd(const char *sessionId, const char *hints)
{
    const int code = record("QISRSessionEnd", "sid=" + text(sessionId) + " hints=" + text(hints));
    if (code == 0 && sessionId) {
        State &s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        s.sessions.erase(sessionId);
    }
    return code;
}

FAKE_MSC_EXPORT int QISRAudioWrite(const char *sessionId, const void *wave, unsigned int length,
                                   int audioStatus, int *epStatus, int *recogStatus)
{
    std::string kind = "<null>";
    if (wave) {
        kind = "zero";
        for (unsigned int i = 0; i < length; ++i) {
            if (static_cast<const char *>(wave)[i] != 0) {
                kind = "audio";
                break;
            }
        }
    }
    *epStatus = 0;
    *recogStatus = 0;
    return record("QISRAudioWrite", "sid=" + text(sessionId) + " len=" + std::to_string(length) +
                                        " status=" + std::to_string(audioStatus) + " data=" + kind);
}

FAKE_MSC_EXPORT int QISRGetParam(const char *sessionId, const char *name, char *value,
                                 unsigned int *valueLength)
{
    const int code = record("QISRGetParam", "sid=" + text(sessionId) + " name=" + text(name));
    if (code == 0) {
        State &s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        std::snprintf(value, *valueLength, "%s", s.volume.c_str());
        *valueLength = unsigned(std::strlen(value));
    }
    return code;
}

FAKE_MSC_EXPORT int QISRRegisterNotify(const char *sessionId, ResultCallback onResult,
                                       StatusCallback onStatus, ErrorCallback onError, void *userData)
{
    const int code = record("QISRRegisterNotify", "sid=" + text(sessionId));
    if (code == 0 && sessionId) {
        State &s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        s.sessions[sessionId] = Registration{onResult, onStatus, onError, userData};
    }
    return code;
}

// ---- control, for the tests ----

FAKE_MSC_EXPORT void fakeMscReset(void)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.calls.clear();
    s.failures.clear();
    s.sessions.clear();
    s.volume = "10";
}

// The nth call of `function` from now (1: the next one; 0: every call) returns `code`.
FAKE_MSC_EXPORT void fakeMscFail(const char *function, int nth, int code)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.failures.emplace(function, Failure{nth, code});
}

FAKE_MSC_EXPORT void fakeMscSetVolume(const char *value)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.volume = value;
}

// The calls so far, one a line, and forgets them. Returns the length the text needs; copies
// nothing (and forgets nothing) when the buffer is too small.
FAKE_MSC_EXPORT int fakeMscTakeCalls(char *buffer, int size)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::string all;
    for (const std::string &c : s.calls)
        all += c + "\n";
    const int needed = int(all.size()) + 1;
    if (buffer && size >= needed) {
        std::memcpy(buffer, all.c_str(), size_t(needed));
        s.calls.clear();
    }
    return needed;
}

// Calls the result callback registered for the session from a thread of the library's own and
// returns once it came back; 0 when the session has no registration.
FAKE_MSC_EXPORT int fakeMscFireResult(const char *sessionId, const char *result, int length, int status)
{
    Registration r;
    if (!registrationOf(sessionId, r))
        return 0;
    const std::string id(sessionId);
    const std::string bytes(result, size_t(length));
    std::thread([&] {
        r.onStatus(id.c_str(), 1, status, 0, nullptr, r.userData);
        r.onResult(id.c_str(), bytes.c_str(), length, status, r.userData);
    }).join();
    return 1;
}

FAKE_MSC_EXPORT int fakeMscFireError(const char *sessionId, int code, const char *detail)
{
    Registration r;
    if (!registrationOf(sessionId, r))
        return 0;
    const std::string id(sessionId);
    std::thread([&] { r.onError(id.c_str(), code, detail, r.userData); }).join();
    return 1;
}
