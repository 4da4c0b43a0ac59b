/*
 * Shows one message at a time in an icon label and a text label. Each show call fills them and
 * replaces the running time-out; clearMessage, called directly or by the timer, empties them
 * again. At most one timer exists, and a null m_Timer means that no time-out is pending.
 */
#include "widgets/TaStatusBar.h"

#include <QLabel>
#include <QSizeGrip>
#include <QTimer>

TaStatusBar::TaStatusBar(QWidget *parent)
    : QStatusBar(parent)
{
    m_MessageLabel = new QLabel(this);
    m_MessageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_MessageLabel->setOpenExternalLinks(true);
    m_IconLabel = new QLabel(this);
    m_IconLabel->setObjectName(QStringLiteral("iconLabel"));
    insertWidget(0, m_IconLabel, 0);
    insertWidget(1, m_MessageLabel, 0);
}

TaStatusBar::~TaStatusBar()
{
    delete m_IconLabel;
    delete m_MessageLabel;
    // Created without a parent, so nothing else would delete it.
    delete m_Timer;
}

void TaStatusBar::setWidgetsVisible(bool visible)
{
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (isSizeGripEnabled() && qobject_cast<QSizeGrip *>(widget))
            continue;
        widget->setVisible(visible);
    }
    // The loop hid this label too; the icon label stays hidden, so a plain message has no icon.
    m_MessageLabel->setVisible(true);
}

void TaStatusBar::startTimer(int timeout)
{
    // A message shown 3 s into an earlier 5000 ms time-out must not be cleared 2 s later.
    if (m_Timer) {
        disconnect(m_Timer, &QTimer::timeout, this, &TaStatusBar::clearMessage);
        delete m_Timer;
        m_Timer = nullptr;
    }
    if (timeout < 1)
        return;
    m_Timer = new QTimer;
    connect(m_Timer, &QTimer::timeout, this, &TaStatusBar::clearMessage);
    m_Timer->start(timeout);
}

void TaStatusBar::showMessage(const QString &text, int timeout)
{
    setWidgetsVisible(false);
    m_MessageLabel->setText(text);
    m_MessageLabel->resize(m_MessageLabel->minimumSizeHint());
    startTimer(timeout);
    hideOrShow();
}

void TaStatusBar::showIconMessage(const QString &text, QPixmap icon, int timeout)
{
    m_IconLabel->setPixmap(icon);
    m_IconLabel->setVisible(true);
    m_MessageLabel->setText(text);
    m_MessageLabel->resize(m_MessageLabel->minimumSizeHint());
    startTimer(timeout);
    hideOrShow();
}

void TaStatusBar::showInfoMessage(const QString &text, int timeout)
{
    showIconMessage(text, QPixmap(QStringLiteral(":/icons/resources/information.png")), timeout);
}

void TaStatusBar::showWarningMessage(const QString &text, int timeout)
{
    showIconMessage(text, QPixmap(QStringLiteral(":/icons/resources/warning16.png")), timeout);
}

void TaStatusBar::clearMessage()
{
    m_IconLabel->hide();
    if (m_Timer) {
        // The timer's own signal may be what called us; stopped, it cannot fire again
        // and clear a later message before it is gone.
        m_Timer->stop();
        // Deferred, so that the timer outlives its own timeout signal; the null pointer keeps
        // startTimer from deleting it a second time.
        m_Timer->deleteLater();
        m_Timer = nullptr;
    }
    m_MessageLabel->clear();
    hideOrShow();
}
