#ifndef VECOMBOBOXDELEGATE_H
#define VECOMBOBOXDELEGATE_H

#include <QAbstractItemDelegate>
#include <QPixmap>
#include <QString>

class QComboBox;

// Paints the rows of a picker's list: check mark on the current row, the row's picture, its
// text and a rounded highlight; rows without text and picture are separators. The delegate is
// a child of its box and reaches the box through its parent.
class VeComboBoxDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    // A non-negative icon width fixes the list width once from the sizing text; an empty
    // text paints the rows without text.
    VeComboBoxDelegate(QObject *box, int iconWidth, const QString &text);

    virtual QPixmap paintPixmap(int index) const;
    virtual void paintSeparator(QPainter *painter, const QRect &rect, int index) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    QString text() const { return m_Text; }

protected:
    QComboBox *comboBox() const;

private:
    void paintHighlight(QPainter *painter, const QStyleOptionViewItem &option, const QRect &row) const;
    void paintCheckMark(QPainter *painter, const QRect &row) const;

    QString m_Text;
};

#endif
