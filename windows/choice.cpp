#include "windows/choice.h"

#include "windows/window1.h"

#include <QMessageBox>
#include <QPushButton>

namespace Module1 {

Integer choice(const QString& message, const QString& explanation, const QString& action,
               const QString& alternate, const QString& cancel) {
    QMessageBox box(&Window1::instance());
    box.setObjectName(QStringLiteral("choice"));
    box.setWindowTitle(QStringLiteral("Quarzel"));
    box.setIcon(QMessageBox::Question);
    box.setText(message);
    box.setInformativeText(explanation);
    QPushButton* actionButton = box.addButton(action, QMessageBox::AcceptRole);
    box.setDefaultButton(actionButton);
    QPushButton* alternateButton =
        alternate.isEmpty() ? nullptr : box.addButton(alternate, QMessageBox::DestructiveRole);
    QPushButton* cancelButton =
        cancel.isEmpty() ? nullptr : box.addButton(cancel, QMessageBox::RejectRole);
    box.exec();
    const auto* pressed = box.clickedButton();
    if (pressed == nullptr) return 0;
    if (pressed == actionButton) return 1;
    if (pressed == alternateButton) return 2;
    if (pressed == cancelButton) return 3;
    return 0;
}

} // namespace Module1
