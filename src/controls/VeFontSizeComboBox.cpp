#include "controls/VeFontSizeComboBox.h"

#include "controls/VeComboBoxDelegate.h"
#include "controls/VeKeyboardCommitWatcher.h"

#include <QFontDatabase>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
float toPixels(int points)
{
    return float(points * 96.0 / 72.0);
}
} // namespace

VeFontSizeComboBox::VeFontSizeComboBox(QWidget *parent)
    : VeComboBox(parent, QSize(0, 0), QStringLiteral("000"), false, true)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    setItemDelegate(new VeComboBoxDelegate(this, 0, QStringLiteral("000")));
    setValidator(new QIntValidator(1, 999, this));
    setMaxPointSize(1000);
    setCurrentPointSize(10);
    installEventFilter(this);
    lineEdit()->installEventFilter(this);
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &VeFontSizeComboBox::emitActivatedSize);
    m_CommitWatcher = new VeKeyboardCommitWatcher(this);
}

void VeFontSizeComboBox::setMaxPointSize(double max)
{
    clear();
    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int size : sizes) {
        if (!(max + 0.01 > size))
            break;
        addItem(QIcon(), QString::number(size), size);
    }
    // The toolkit makes the first row current; the caller sets the size next.
    setCurrentIndex(-1);
}

void VeFontSizeComboBox::setCurrentPointSize(int pointSize)
{
    if (setData(this, pointSize) < 0 && pointSize >= 1 && pointSize <= 998)
        setEditText(QString::number(pointSize));
}

int VeFontSizeComboBox::pointSize(int index) const
{
    return dataAt(this, index, 0);
}

int VeFontSizeComboBox::currentPointSize() const
{
    bool ok = false;
    const int size = currentText().toInt(&ok, 10);
    return ok ? size : 0;
}

float VeFontSizeComboBox::pixelSize(int index) const
{
    return toPixels(pointSize(index));
}

float VeFontSizeComboBox::currentPixelSize() const
{
    return toPixels(currentPointSize());
}

void VeFontSizeComboBox::setCurrentPixelSize(float pixelSize)
{
    setCurrentPointSize(qRound(double(pixelSize) * 72.0 / 96.0));
}

bool VeFontSizeComboBox::isKeyboardCommit() const
{
    return m_CommitWatcher->isKeyboardCommit();
}

void VeFontSizeComboBox::emitActivatedSize(int index)
{
    m_ChoiceReported = true;
    emit activatedPointSize(pointSize(index));
    emit activatedPixelSize(pixelSize(index));
}

bool VeFontSizeComboBox::eventFilter(QObject *watched, QEvent *event)
{
    const bool confirmKey = (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
                            (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return ||
                             static_cast<QKeyEvent *>(event)->key() == Qt::Key_Enter);
    if (!confirmKey || (watched != this && watched != lineEdit()))
        return VeComboBox::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        // The toolkit may report a typed size that has a row itself while it handles the press.
        m_ChoiceReported = false;
        return VeComboBox::eventFilter(watched, event);
    }
    if (watched != this)
        return VeComboBox::eventFilter(watched, event);
    // The key's choice went out already (a listed size, or a row chosen in the open list):
    // one change is reported once.
    if (m_ChoiceReported) {
        m_ChoiceReported = false;
        return true;
    }

    const int size = currentPointSize();
    // A size below 1 (an empty field) is no size: it would shrink the text away.
    if (size < 1)
        return true;
    {
        const QSignalBlocker blocker(this);
        const QString typed = currentText();
        setData(this, size);
        setEditText(typed);
    }
    emit activatedPointSize(size);
    emit activatedPixelSize(toPixels(size));
    return true;
}
