#ifndef TASPLASHSCREEN_H
#define TASPLASHSCREEN_H

#include "splash/MessageAndStyle.h"
#include "splash/MessageStyle.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QMap>
#include <QPixmap>

// The start-up window: a picture with numbered message lines, frameless and on top. It
// hides itself when a message box is about to run (the boxes' event of type 2002), and its
// destruction waits, still processing events, until the minimum showing time has passed.
class TaSplashScreen : public QFrame
{
public:
    TaSplashScreen(const QPixmap &picture, const QRect &screen, const QMap<int, MessageStyle> &styles);
    ~TaSplashScreen() override;

    // Gives a line its style; an existing line keeps its text. Repaints at once.
    void addStyle(const int &line, const MessageStyle &style);
    // Sets the text of a line that has a style. Repaints at once.
    void showMessage(const int &line, const QString &text);
    // Minimum showing time in milliseconds, counted from construction.
    void setSplashDuration(const quint32 &milliseconds);
    quint32 splashDuration() const { return m_SplashDuration; }
    // Milliseconds until it has been shown for its duration; 0 once it has.
    int remainingDuration() const;
    // The text of a line; empty for a line without style.
    QString message(int line) const { return styles.value(line).message; }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void repaintNow();

    QMap<int, MessageAndStyle> styles;
    QElapsedTimer clock;
    QPixmap pixmap;
    quint32 m_SplashDuration = 3000;
};

#endif
