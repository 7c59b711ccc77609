/*
 * Carries the list window as a pointer that starts null, so users check it first.
 */
#pragma once
class frmList;

struct Context {
  frmList* ListWindow = nullptr;
};
