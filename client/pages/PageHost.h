#pragma once
// What a hosted page may ask of the window that hosts it. The main window implements it and
// hands itself to each page it hosts; until then a page's requests go nowhere.

class QString;
class QWidget;

class TPageHost {
public:
    virtual ~TPageHost() = default;

    // Draws the text as the game's QR code beside the function list, with its caption; a
    // double click saves it under the file title.
    virtual void ShowGameQRCode(const QString &text, const QString &caption,
                                const QString &fileTitle);
    // Opens the competition-rules page preset to the game.
    virtual void OpenGameRules(int gameId);
    // Passes a control with a function code (Tag) and a list filter (Hint) to the page switcher.
    virtual void OpenFunctionPage(QWidget *pressed);
    // Hides every page layout, e.g. before a log-out.
    virtual void HideAllPages();
    // Hides the main window and shows the login form again.
    virtual void ReturnToLogin();
};
