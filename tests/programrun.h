#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What a run of the program answered: exit code (-1 when it did not end by
// itself within a minute) and its two outputs.
struct ProgramRun
{
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// Starts the program on a prepared process and waits for its end.
inline ProgramRun RunToEnd(QProcess &process, const QStringList &arguments)
{
    process.start(QStringLiteral(SETUP_PROGRAM), arguments);
    ProgramRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.ExitCode = process.exitCode();
    run.Out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.Err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}
