#pragma once
class frmList;

struct Context {
  frmList* ListWindow = nullptr;
};

// Values named after the boxes they fill are no controls.
struct Header {
  QString txtId;
  QString txtPatient;
};
