/*
 * Runs the remarks dialog modally, first disabling its second label when the request is not for
 * the laboratory.
 */
#include "frmRemarks.h"
#include "frmRequest.h"

bool frmRequest::askRemarks(bool laboratory) {
  frmRemarks remarks(this);
  if (!laboratory) remarks.lblSpecimen[1]->setEnabled(false);
  return remarks.exec() == QDialog::Accepted;
}
