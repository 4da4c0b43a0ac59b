/*
 * Finds the keys for a standard command by asking the platform first and a built-in table second.
 * The platform's list is passed on unchanged, so the table neither adds to it nor overrides it.
 */
#include "controls/VeShortcuts.h"

namespace {

QKeySequence fallbackShortcut(QKeySequence::StandardKey key)
{
    // Holds one key per command. A command that is not listed yields an empty sequence, which the
    // caller must check for.
    switch (key) {
    case QKeySequence::New: return QKeySequence(Qt::CTRL | Qt::Key_N);
    case QKeySequence::Open: return QKeySequence(Qt::CTRL | Qt::Key_O);
    case QKeySequence::Save: return QKeySequence(Qt::CTRL | Qt::Key_S);
    case QKeySequence::SaveAs: return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    case QKeySequence::Print: return QKeySequence(Qt::CTRL | Qt::Key_P);
    case QKeySequence::Quit: return QKeySequence(Qt::CTRL | Qt::Key_Q);
    case QKeySequence::Undo: return QKeySequence(Qt::CTRL | Qt::Key_Z);
    case QKeySequence::Redo: return QKeySequence(Qt::CTRL | Qt::Key_Y);
    case QKeySequence::Copy: return QKeySequence(Qt::CTRL | Qt::Key_C);
    case QKeySequence::Paste: return QKeySequence(Qt::CTRL | Qt::Key_V);
    case QKeySequence::Cut: return QKeySequence(Qt::CTRL | Qt::Key_X);
    case QKeySequence::Delete: return QKeySequence(Qt::Key_Delete);
    case QKeySequence::SelectAll: return QKeySequence(Qt::CTRL | Qt::Key_A);
    case QKeySequence::Find: return QKeySequence(Qt::CTRL | Qt::Key_F);
    case QKeySequence::Replace: return QKeySequence(Qt::CTRL | Qt::Key_H);
    case QKeySequence::HelpContents: return QKeySequence(Qt::Key_F1);
    case QKeySequence::ZoomIn: return QKeySequence(Qt::CTRL | Qt::Key_Plus);
    case QKeySequence::ZoomOut: return QKeySequence(Qt::CTRL | Qt::Key_Minus);
    default: return QKeySequence();
    }
}

} // namespace

namespace Ve {

QList<QKeySequence> standardShortcuts(QKeySequence::StandardKey key)
{
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    if (!bindings.isEmpty())
        return bindings;
    const QKeySequence fallback = fallbackShortcut(key);
    // Returns an empty list rather than a list holding an empty sequence, so a caller can test
    // isEmpty() to learn that the command has no key.
    if (fallback.isEmpty())
        return {};
    return {fallback};
}

}
