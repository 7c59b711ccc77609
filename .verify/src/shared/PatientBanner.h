#pragma once
#include "ChartPatient.h"

#include <QString>

class QWidget;
struct StationContext;

// Marks the chart's caption with the executive package, VIP, senior-citizen
// and admission-package status of the stay IdNum, and answers the stay's
// transplant and dialysis status. The caption is composed from BaseCaption each
// time, so a reload never repeats a mark. A stay without an extension row
// leaves the caption and answers "0" and "0". Database failures reach the caller.
TransplantDialysis LoadPatientBanner(StationContext& context, QWidget& chart, const QString& IdNum,
                                     const QString& BaseCaption = QStringLiteral("Clinical Procedures"));

// The admission package tagged to the stay (PatientType "I") or visit; "" when none.
QString GetAdmissionPackage(StationContext& context, const QString& IDNum, const QString& PatientType);

// True when the procedure knows the stay's patient as a senior citizen.
bool IsSeniorCitizen(StationContext& context, const QString& IDNum);

// The stay's precautions ("" when none). A failure shows its own warning and
// answers what was read.
QString GetPrecautions(StationContext& context, const QString& IDNum, QWidget* parent = nullptr);

// The names of the stay's first and second accounts joined by "/" ("PERSONAL"
// for the patient's own account); "" for an unknown stay. Never fails: a step
// that cannot be read is skipped and goes to the diagnostic log.
QString GetPatientAccountNames(StationContext& context, const QString& IDNum);

// True when the visit's OPD rate class is exactly "H". A failure shows the
// standard error message and answers False.
bool IsOPDClassH(StationContext& context, const QString& IDNum, QWidget* parent = nullptr);
