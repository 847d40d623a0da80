#pragma once

#include <QMainWindow>

class TMainMenu;
class TMenuItem;
class TSetupSupporter;

// The card's screen: the main window with its stored layout and the card's
// jumper logic.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TMainForm)

    // Published components of the layout.
    TMainMenu *MainMenu1 = nullptr;
    TMenuItem *File1 = nullptr;
    TMenuItem *Exit2 = nullptr;
    TMenuItem *Help1 = nullptr;
    TMenuItem *Howtousethisprogram1 = nullptr;
    TMenuItem *TechnicalSupport1 = nullptr;
    TSetupSupporter *SetSup = nullptr;

    // Published handlers, bound by the layout.
    void FormCreate(QObject *sender);
    void Exit2Click(QObject *sender);
    void Howtousethisprogram1Click(QObject *sender);
    void TechnicalSupport1Click(QObject *sender);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateLayout();
    void SetWindowProperties();
    void CreateMainMenu();
    void CreateSupporter();
    TMenuItem *AddMenuItem(TMenuItem *container, const QString &name, const QString &caption);
};

// The single instance, owned by the application.
extern TMainForm *MainForm;
