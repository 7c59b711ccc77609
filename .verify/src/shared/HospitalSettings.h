#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

struct StationContext;

// The hospital's settings (PATIENT_DATA..tbHospitalInfo) and the station's
// nursing settings (STATION..tbNursing_Settings), as the last LoadHospitalInfo
// left them. Every member is named after its column; windows only read them.
struct HospitalSettings {
  // ---- PATIENT_DATA..tbHospitalInfo, in load order
  QString Company;
  QString Address1;
  bool Bygeneric = false;
  QString MTSServerName;
  bool IsNursePrint = false;
  QString PhoneNum;
  // The client site code (column clientname). Sites are told apart by exact,
  // case-sensitive comparison: "zorpa" or "ZORPA " is no site at all.
  QString ClientName;
  QString TinNo;
  bool IsLBDirectCharging = false;
  bool IsXRDirectCharging = false;
  bool IsUSDirectCharging = false;
  bool IsCTDirectCharging = false;
  bool IsHSDirectCharging = false;
  bool IsShowAmount = false;
  bool IsPrintChargeSlip = false;
  bool IsCutoffClearance = false;
  QDateTime CutoffClearanceTime;
  bool IsValidateRoomTransfer = false;
  bool IsShowBillClaimSlip = false;
  bool IsAllowRoomTransferWithPendingRequest = false;
  bool IsAllowBillingCheckListEntry = false;
  bool IsAllowZeroAmountForORProcedures = false;
  bool IsAllowSupervisorCodeForCancellationOfCharges = false;
  bool IsAllowPostReturnMedicinesInDR = false;
  bool IsAllowClinicalAssessmentWithoutValidation = false;
  bool IsAllowEntryOfReasonForCancellation = false;
  bool IsAllowByPassClinicalDepartmentCashBasis = false;
  qint16 PSIOxygenComputationType = 0;
  bool isstat = false;
  double CashStatRate = 0;
  double chargeStatRate = 0;
  bool AllowZeroOnHand = false;
  bool IsCompanyPrice = false;
  bool isAllowEditAmount = false;
  bool isquimbra = false;
  bool IsShowMarkUp = false;
  bool blnRequireRadioReason = false;
  bool HighAlert = false;
  bool AutoBillingDate = false;
  bool IsAllowNurseToDischarge = false;
  bool isORTechPrint = false;

  // ---- STATION..tbNursing_Settings, in load order
  bool EnableMotherLabor = false;
  bool ValidateUnusedMedClearance = false;
  bool DRNoPreprinted = false;
  bool ShowPrecautions = false;
  bool NoRequestingAfterFinalNotice = false;
  bool AppendDrugDescCharge = false;
  bool PrintPHCSRequest = false;
  qint16 AssessmentMaxItems = 0;
  bool DRShowLabSpecimen = false;
  bool NurseResultDispositionOnly = false;
};

// Reads both settings tables (first row only) into context.Hospital, then
// reloads context.Parameters. Never fails: switches and counts start from
// False/0 (Bygeneric keeps its value), anything that cannot be read keeps what
// it had, and every such failure is written to the diagnostic log.
void LoadHospitalInfo(StationContext& context);
