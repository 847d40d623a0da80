#pragma once

#include <functional>

class QListWidget;
class QWidget;
class TButton;

/// One set of host controls that a calibration run drives: a list with one line
/// per channel, the button that starts and stops the run, and a control each pass
/// hides. The entry keeps where the host holds each control and looks it up at
/// every use, so a control the host creates or replaces later is the one used.
class TCalibEntry
{
public:
    using TListPlace = std::function<QListWidget *()>;
    using TButtonPlace = std::function<TButton *()>;
    using TControlPlace = std::function<QWidget *()>;

    explicit TCalibEntry(TListPlace channelList, TButtonPlace runButton = {}, TControlPlace hideControl = {});

    /// The place `member` of the host, read at each use. It takes lvalues only
    /// (a pointer or QPointer member), and the member must outlive the entry.
    template <typename Member>
    static auto At(Member &member)
    {
        return [&member] { return member; };
    }

    /// The controls as the host holds them now; null where it holds none.
    QListWidget *ChannelList() const;
    TButton *RunButton() const;
    QWidget *HideControl() const;

private:
    TListPlace FChannelList;
    TButtonPlace FRunButton;
    TControlPlace FHideControl;
};
