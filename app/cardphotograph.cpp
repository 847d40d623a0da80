/*
 * Decodes the card photograph through a future, optionally ahead of time, so that the board can
 * collect the result later. One static Preload holds the early decode; the first request of the
 * same size takes it over, and other requests start their own.
 */
#include "cardphotograph.h"

#include "template.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {

const char CardPhotograph[] = ":/card.jpg";

struct Preload
{
    bool Started = false;
    QSize Size;
    std::future<TPicture::DecodedFile> Decoding;
};

Preload &ThePreload()
{
    static Preload preload;
    return preload;
}

std::future<TPicture::DecodedFile> StartDecoding(const QSize &largestShown)
{
    // Where no thread can start, it is decoded when it is needed.
    return std::async(std::launch::async | std::launch::deferred, &TPicture::DecodeFile,
                      QString::fromLatin1(CardPhotograph), largestShown);
}

// An unclaimed decode must end before the application's image readers go.
void WaitForThePreload()
{
    Preload &preload = ThePreload();
    if (preload.Decoding.valid())
        preload.Decoding.wait();
}

} // namespace

QSize CardPhotographShownSize()
{
    return {433, 400};
}

void PreloadCardPhotograph()
{
    Preload &preload = ThePreload();
    // Without an application object the call leaves Started unset, so a later call can still
    // preload.
    if (preload.Started || !qGuiApp)
        return;
    preload.Started = true;
    InitProgramResources();
    preload.Size = CardPhotographShownSize() * qGuiApp->devicePixelRatio();
    preload.Decoding = StartDecoding(preload.Size);
    qAddPostRoutine(WaitForThePreload);
}

std::future<TPicture::DecodedFile> DecodeCardPhotograph(const QSize &largestShown)
{
    Preload &preload = ThePreload();
    // Moving the future out makes it invalid, so a second request decodes anew. A preload of
    // another size stays here, unclaimed, until WaitForThePreload.
    if (preload.Decoding.valid() && preload.Size == largestShown)
        return std::move(preload.Decoding);
    return StartDecoding(largestShown);
}
