/*
 * Draws a picture with a map of numbered text lines and processes events by hand after each
 * change, so that it can appear while start-up code keeps the event loop waiting. A line needs a
 * style, from the constructor or addStyle(), before showMessage() can fill it. A filter on the
 * application object watches for message boxes, and a clock started in the constructor decides how
 * long the destructor waits.
 */
#include "splash/TaSplashScreen.h"

#include "widgets/TaMessageBox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainter>
#include <QThread>

TaSplashScreen::TaSplashScreen(const QPixmap &picture, const QRect &screen, const QMap<int, MessageStyle> &styles)
    : QFrame(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , pixmap(picture)
{
    // Installed on the application object, the filter sees events for other objects too, which is
    // how a message box is noticed.
    QCoreApplication::instance()->installEventFilter(this);
    for (auto it = styles.constBegin(); it != styles.constEnd(); ++it)
        addStyle(it.key(), it.value());
    m_SplashDuration = 3000;
    // A picture for a high-density screen has more pixels than the window has points.
    const QSize size = (QSizeF(pixmap.size()) / pixmap.devicePixelRatio()).toSize();
    setFixedSize(size);
    clock.start();
    move(screen.left() + (screen.width() - size.width()) / 2,
         screen.top() + (screen.height() - size.height()) / 2);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QCoreApplication::flush();
    QT_WARNING_POP
}

TaSplashScreen::~TaSplashScreen()
{
    // With 1200 of 3000 ms elapsed this waits about another 1800 ms, in steps of 50 ms. The filter
    // is removed after the first round of events; the removal below the loop covers the case where
    // the time was already up.
    while (clock.elapsed() < qint64(m_SplashDuration)) {
        update();
        QCoreApplication::processEvents();
        QCoreApplication::instance()->removeEventFilter(this);
        QThread::msleep(50);
    }
    QCoreApplication::instance()->removeEventFilter(this);
}

int TaSplashScreen::remainingDuration() const
{
    // Signed arithmetic matters here: an unsigned difference would wrap to a huge value once the
    // time is up, instead of going below 0.
    return int(qMax<qint64>(0, qint64(m_SplashDuration) - clock.elapsed()));
}

void TaSplashScreen::addStyle(const int &line, const MessageStyle &style)
{
    auto it = styles.find(line);
    if (it != styles.end())
        it->style = style;
    else
        styles.insert(line, MessageAndStyle(QString(), style));
    repaintNow();
}

void TaSplashScreen::showMessage(const int &line, const QString &text)
{
    auto it = styles.find(line);
    if (it == styles.end()) {
        qWarning() << "Message-line " << line << " does not exist!";
        return;
    }
    it->message = text;
    repaintNow();
}

void TaSplashScreen::setSplashDuration(const quint32 &milliseconds)
{
    m_SplashDuration = milliseconds;
}

bool TaSplashScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (!isHidden() && event->type() == TaMessageBox::ShowEventType)
        hide();
    // The base class's answer is passed on, so the message box still receives its event.
    return QFrame::eventFilter(watched, event);
}

void TaSplashScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Drawing into the window's rectangle scales a high-density picture down to the window's size
    // in points.
    painter.drawPixmap(QRect(0, 0, width(), height()), pixmap);
    for (auto it = styles.constBegin(); it != styles.constEnd(); ++it) {
        const MessageStyle &style = it->style;
        QFont font = style.font();
        font.setPixelSize(12);
        painter.setPen(style.color());
        painter.setFont(font);
        painter.drawText(QRect(style.position(), size()), style.alignment(), it->message);
    }
}

void TaSplashScreen::repaintNow()
{
    // update() merely schedules a paint; processing events delivers it. Other pending events are
    // handled here as well, so their handlers can run before showMessage() or addStyle() returns.
    update();
    QCoreApplication::processEvents();
}
