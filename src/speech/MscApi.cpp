#include "speech/MscApi.h"

#include "core/ServiceConfig.h"
#include "platform/AppPaths.h"

#include <QDebug>
#include <QDir>

namespace {

template <class F> bool resolve(QLibrary &library, const char *name, F &target)
{
    target = reinterpret_cast<F>(library.resolve(name));
    if (!target)
        qWarning() << "MscApi: the speech SDK library lacks" << name;
    return target != nullptr;
}

} // namespace

std::shared_ptr<MscApi> MscApi::load(const QString &path)
{
    if (path.isEmpty()) {
        // None is shipped: this is how every start without one goes, so no warning.
        qInfo() << "MscApi: no speech SDK library configured (speech/mscLibrary)";
        return nullptr;
    }
    std::shared_ptr<MscApi> api(new MscApi);
    api->mLibrary = std::make_unique<QLibrary>(path);
    if (!api->mLibrary->load()) {
        qWarning() << "MscApi: the speech SDK library cannot be loaded:" << api->mLibrary->errorString();
        return nullptr;
    }
    QLibrary &lib = *api->mLibrary;
    MscFunctions &f = api->mFunctions;
    const bool complete =
        resolve(lib, "mscLogin", f.mscLogin) & resolve(lib, "mscLogout", f.mscLogout) &
        resolve(lib, "mscUploadData", f.mscUploadData) & resolve(lib, "mscGetVersion", f.mscGetVersion) &
        resolve(lib, "QISRSessionBegin", f.QISRSessionBegin) &
        resolve(lib, "QISRSessionEnd", f.QISRSessionEnd) & resolve(lib, "QISRAudioWrite", f.QISRAudioWrite) &
        resolve(lib, "QISRGetParam", f.QISRGetParam) &
        resolve(lib, "QISRRegisterNotify", f.QISRRegisterNotify);
    if (!complete)
        return nullptr;
    return api;
}

std::shared_ptr<MscApi> MscApi::loadConfigured()
{
    const QString configured = ServiceConfig::getInstance()->value(QStringLiteral("speech/mscLibrary"));
    if (configured.isEmpty())
        return load(QString());
    return load(QDir(AppPaths::programDir()).absoluteFilePath(configured));
}

MscApi::MscApi(const MscFunctions &functions)
    : mFunctions(functions)
{}

// The library stays loaded: an SDK thread may still be on its way out of a callback.
MscApi::~MscApi() = default;
