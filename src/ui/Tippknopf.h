// The button "Tipp" that the window adds to the dialogs of a person's decisions (not to their tables, so
// the dialogs stay as the game describes them): it shows the strong computer's advice for that decision.
#pragma once

class QDialog;
class QMessageBox;
class QPushButton;

// Below the buy dialog's buttons, the dialog growing by one row; null when no person's question is open.
QPushButton* TippknopfAnbringen(QDialog& dialog);
// Beside Yes and No; clicking it leaves the question open. Null when no person's question is open.
QPushButton* TippknopfAnbringen(QMessageBox& box);
