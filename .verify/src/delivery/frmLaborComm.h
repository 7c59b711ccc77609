#pragma once
// "Mothers in Labor": the mothers whose labour has started and not ended. Edit opens
// the selected mother's labour data; Revoke, after a signature, takes all her labour
// rows out of reach.
#include <QDialog>
#include <QMap>

struct StationContext;
namespace ui {
class FlexGrid;
class LabelButton;
}  // namespace ui

class frmLaborComm : public QDialog {
  Q_OBJECT

 public:
  enum Button { Edit = 1, Revoke = 2, Close = 3 };
  enum Column { ColPatient = 1, ColIDNum = 6 };

  explicit frmLaborComm(StationContext& context, QWidget* parent = nullptr);

  // Lists the mothers in labour afresh.
  void Form_Load();
  void lblbutton_Click(int index);

  ui::FlexGrid* mshflexLabor;
  QMap<int, ui::LabelButton*> lblbutton;

 private:
  void editLabor();
  void revokeLabor();

  StationContext& context_;
};
