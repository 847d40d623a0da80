/*
 * Each getter calls its stored function afresh and caches nothing; the check comes first because
 * two places default to empty, and calling an empty std::function throws.
 */
#include "calibentry.h"

#include "tbutton.h"

#include <QListWidget>

TCalibEntry::TCalibEntry(TListPlace channelList, TButtonPlace runButton, TControlPlace hideControl)
    : FChannelList(std::move(channelList))
    , FRunButton(std::move(runButton))
    , FHideControl(std::move(hideControl))
{
}

QListWidget *TCalibEntry::ChannelList() const
{
    return FChannelList ? FChannelList() : nullptr;
}

TButton *TCalibEntry::RunButton() const
{
    return FRunButton ? FRunButton() : nullptr;
}

QWidget *TCalibEntry::HideControl() const
{
    return FHideControl ? FHideControl() : nullptr;
}
