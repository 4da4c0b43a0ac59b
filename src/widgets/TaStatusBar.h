#ifndef TASTATUSBAR_H
#define TASTATUSBAR_H

#include <QPixmap>
#include <QStatusBar>

class QLabel;
class QTimer;

// The main window's status bar. Messages go into a label of the bar's own (rich text and
// links allowed), optionally with an icon in front, and are cleared after a time-out.
// A plain message hides every other widget of the bar; their owner shows them again.
class TaStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit TaStatusBar(QWidget *parent = nullptr);
    ~TaStatusBar() override;

public slots:
    // Time-outs in milliseconds; below 1 the message stays until it is replaced or cleared.
    void showMessage(const QString &text, int timeout = 0);
    void showIconMessage(const QString &text, QPixmap icon, int timeout = 0);
    void showInfoMessage(const QString &text, int timeout = 0);
    void showWarningMessage(const QString &text, int timeout = 0);
    void clearMessage();

protected:
    void setWidgetsVisible(bool visible);
    void startTimer(int timeout);

private:
    QLabel *m_IconLabel = nullptr;
    QLabel *m_MessageLabel = nullptr;
    QTimer *m_Timer = nullptr;
};

#endif
