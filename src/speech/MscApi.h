#pragma once

#include <QByteArray>
#include <QLibrary>
#include <QString>

#include <memory>

// The speech SDK library as the SDK engine uses it: a table of C entry points, loaded by name
// from a shared library. Every text is an 8-bit string; every result code is 0 on success.
extern "C" {
// Called on threads of the SDK's own.
typedef void (*MscResultCallback)(const char *sessionId, const char *result, int resultLength,
                                  int resultStatus, void *userData);
typedef void (*MscStatusCallback)(const char *sessionId, int type, int status, int param1, const void *param2,
                                  void *userData);
typedef void (*MscErrorCallback)(const char *sessionId, int errorCode, const char *detail, void *userData);

typedef int (*MscLoginFn)(const char *user, const char *password, const char *params);
typedef int (*MscLogoutFn)(void);
typedef const char *(*MscUploadDataFn)(const char *name, const void *data, unsigned int length,
                                       const char *params, int *errorCode);
typedef const char *(*MscGetVersionFn)(const char *name, int *errorCode);
typedef const char *(*QISRSessionBeginFn)(const char *grammarList, const char *params, int *errorCode);
typedef int (*QISRSessionEndFn)(const char *sessionId, const char *hints);
typedef int (*QISRAudioWriteFn)(const char *sessionId, const void *wave, unsigned int length, int audioStatus,
                                int *epStatus, int *recogStatus);
typedef int (*QISRGetParamFn)(const char *sessionId, const char *name, char *value,
                              unsigned int *valueLength);
typedef int (*QISRRegisterNotifyFn)(const char *sessionId, MscResultCallback onResult,
                                    MscStatusCallback onStatus, MscErrorCallback onError, void *userData);
}

struct MscFunctions
{
    MscLoginFn mscLogin = nullptr;
    MscLogoutFn mscLogout = nullptr;
    MscUploadDataFn mscUploadData = nullptr;
    MscGetVersionFn mscGetVersion = nullptr;
    QISRSessionBeginFn QISRSessionBegin = nullptr;
    QISRSessionEndFn QISRSessionEnd = nullptr;
    QISRAudioWriteFn QISRAudioWrite = nullptr;
    QISRGetParamFn QISRGetParam = nullptr;
    QISRRegisterNotifyFn QISRRegisterNotify = nullptr;
};

class MscApi
{
public:
    // Result code of every call when no library stands behind the table.
    static constexpr int NotLoaded = -1;
    // Audio status of a write.
    static constexpr int AudioFirst = 1;
    static constexpr int AudioContinue = 2;
    static constexpr int AudioLast = 4;
    // Result status of the session's last result.
    static constexpr int ResultComplete = 5;

    // Loads the library and resolves every entry point; null (with the reason in the log) when
    // the path is empty, the library cannot be loaded or an entry point is missing.
    static std::shared_ptr<MscApi> load(const QString &path);
    // The library named by "speech/mscLibrary" in service.ini (relative to the program folder).
    static std::shared_ptr<MscApi> loadConfigured();

    // A table of functions already in the process.
    explicit MscApi(const MscFunctions &functions);
    ~MscApi();
    MscApi(const MscApi &) = delete;
    MscApi &operator=(const MscApi &) = delete;

    const MscFunctions &fn() const { return mFunctions; }

private:
    MscApi() = default;

    MscFunctions mFunctions;
    std::unique_ptr<QLibrary> mLibrary;
};
