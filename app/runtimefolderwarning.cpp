/*
 * Swaps in a Qt message handler that drops one warning and hands on the rest, for as long as the
 * object lives.
 */
#include "runtimefolderwarning.h"

#include <QString>

namespace {

QtMessageHandler PassOn = nullptr;

void DropRuntimeFolderWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    PassOn(type, context, message);
}

} // namespace

RuntimeFolderWarning::RuntimeFolderWarning()
{
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        return;
    FPrevious = qInstallMessageHandler(DropRuntimeFolderWarning);
    PassOn = FPrevious;
    FInstalled = true;
}

RuntimeFolderWarning::~RuntimeFolderWarning()
{
    // Without this check, a null FPrevious would reset Qt to its default handler.
    if (FInstalled)
        qInstallMessageHandler(FPrevious);
}
