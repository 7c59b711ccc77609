/*
 * Keeps the station's system parameters in one macro table that is expanded several times, so a
 * single row yields the parameter's slot number, its getter and its definition. LoadParameters
 * fills two arrays, one of flags and one of texts, and the getters read them by slot. Load before
 * reading: until then ClinicalAssessmentRateByAccomodation is False and ClinicalAssessmentRate is
 * empty, while their defaults after a load without setup rows are True and "A".
 */
#pragma once
#include <QString>
#include <array>
#include <cstddef>
#include <vector>

// A declaration is enough here, because the header only takes the session by reference; the source
// file includes the full type.
struct UserSession;

// The station's 65 system parameters, one table: each row gives the property
// (a read-only member of SystemParameters), its setup name in
// STATION..tbNurseSetup (compared exactly, case and blanks included) and its rule.
//   FLAG(property, setup name, OnByOne)    False until a row says exactly "1"
//   FLAG(property, setup name, OffByZero)  True until a row says exactly "0"
//   TEXT(property, setup name, AsStored | UpperCase, default)  a row's value is
//                                          taken only when it is not empty
#define STATION_SYSTEM_PARAMETERS(FLAG, TEXT)                                                     \
  FLAG(ValidateIfORProcedure, "NurseValidateIfORProcedure", OnByOne)                              \
  TEXT(RevenueForRequestingDoctor, "DRRevenueForRequestingDoctor", AsStored, "")                  \
  FLAG(AllowExcludePackageItems, "NurseAllowExcludePackageItems", OnByOne)                        \
  FLAG(AllowPostChargesCashPatient, "DRAllowPostChargesCashPatient", OnByOne)                     \
  FLAG(AllowInternationalRate, "DRAllowInternationalRate", OnByOne)                               \
  FLAG(EditNurseNotes, "NurseEditNurseNotes", OnByOne)                                            \
  TEXT(BirCSlipFormat, "BirCSlipFormat", AsStored, "")                                            \
  FLAG(FifteenCSlipFormat, "FifteenCSlipFormat", OnByOne)                                         \
  FLAG(HideProcedureSuppliesRpt, "HideProcedureSuppliesRpt", OnByOne)                             \
  TEXT(NewCSlipFormat, "CSlipFormat", AsStored, "")                                               \
  FLAG(ShowCF4, "DRShowCF4", OnByOne)                                                             \
  TEXT(RequireCF4Start, "CF4RequireStart", AsStored, "")                                          \
  FLAG(NoPNFByPass, "NoPNFByPass", OnByOne)                                                       \
  FLAG(CheckPNF, "CheckPNF", OnByOne)                                                             \
  TEXT(TestServer, "TestServerIP", AsStored, "")                                                  \
  TEXT(LiveServer, "LiveServerIP", AsStored, "")                                                  \
  FLAG(HideServerIP, "HideServerIP", OnByOne)                                                     \
  FLAG(ShowDosagePostMedicines, "DRShowDosagePostMedicines", OnByOne)                             \
  FLAG(OutInPHICSameChecking, "OutInPHICSameChecking", OnByOne)                                   \
  FLAG(DisableRoomTransferNotice, "DisableRoomTransferNotice", OnByOne)                           \
  FLAG(EnableChartEntry, "DREnableChartEntry", OnByOne)                                           \
  FLAG(DontRequireCirc, "ORDontRequireCirc", OnByOne)                                             \
  FLAG(DontRequireScrub, "ORDontRequireScrub", OnByOne)                                           \
  FLAG(DontRequireAnesthesia, "ORDontRequireAnesthesia", OnByOne)                                 \
  FLAG(DontRequireAnes, "ORDontRequireAnes", OnByOne)                                             \
  FLAG(UseNonPHICDescription, "ORUseNonPHICDescription", OnByOne)                                 \
  FLAG(RequireChartCategory, "ORRequireChartCategory", OnByOne)                                   \
  FLAG(DontRequirePHICCOde, "ORDontRequirePHICCode", OnByOne)                                     \
  FLAG(ShowCompleteInc, "ORShowCompleteInc", OnByOne)                                             \
  FLAG(ClinicalOperationWithNoPostCharge, "ClinicalOperationWithNoPostCharge", OnByOne)           \
  FLAG(ShowAnesthesiaDone, "ORShowAnesthesiaDone", OnByOne)                                       \
  FLAG(DisableDcrOrder, "DRDisableDcrOrder", OnByOne)                                             \
  FLAG(HideCSPHRequestAmt, "NurseHideCSPHRequestAmt", OnByOne)                                    \
  FLAG(DontAllowINCPackage, "DRDontAllowINCPackage", OnByOne)                                     \
  FLAG(DRProceduresAllSection, "DRProceduresAllSection", OnByOne)                                 \
  FLAG(UseNewDRMarkUp, "UseNewDRMarkUp", OnByOne)                                                 \
  FLAG(AllowDRToDischarge, "AllowDRToDischarge", OnByOne)                                         \
  FLAG(AskForHAMADetails, "AskForHAMADetails", OnByOne)                                           \
  FLAG(RateIforER, "DRRateIforER", OnByOne)                                                       \
  FLAG(DRHMORateByRoomClass, "DRHMORateByRoomClass", OnByOne)                                     \
  FLAG(EnableDRHMORate, "EnableDRHMORate", OnByOne)                                               \
  FLAG(ClinAssessRequireDx, "ClinAssessRequireDx", OnByOne)                                       \
  FLAG(NotifyZeroAmount, "NotifyZeroAmount", OnByOne)                                             \
  FLAG(HidePackageItemPrice, "HidePackageItemPrice", OnByOne)                                     \
  FLAG(DontMixPackages, "DontMixPackages", OnByOne)                                               \
  FLAG(OnlyShowPackageCSlip, "OnlyShowPackageCSlip", OnByOne)                                     \
  FLAG(NoDirectReturnSupplies, "NoDirectReturnSupplies", OnByOne)                                 \
  FLAG(SupplyRateBasePType, "DRSupplyRateBasePType", OnByOne)                                     \
  FLAG(NoPackageRevoke, "NoPackageRevoke", OnByOne)                                               \
  FLAG(NoPackageItemExclude, "NoPackageItemExclude", OnByOne)                                     \
  TEXT(DefaultDosage, "DRDefaultDosage", UpperCase, "")                                           \
  FLAG(MultiCancel, "MultiCancel", OnByOne)                                                       \
  FLAG(InventoryRoomClassRate, "InventoryRoomClassRate", OnByOne)                                 \
  FLAG(DisablePackageIfNotTagged, "DisablePackageIfNotTagged", OnByOne)                           \
  FLAG(EnablePulmoResultPrint, "EnablePulmoResultPrint", OnByOne)                                 \
  FLAG(ShowReprintLab, "DRShowReprintLab", OnByOne)                                               \
  FLAG(AllowPostChargeCashBasisPx, "DRAllowPostChargeCashBasisPx", OnByOne)                       \
  FLAG(DisableLBCancellation, "DisableLBCancellation", OnByOne)                                   \
  FLAG(ClinicalAssessmentRateByAccomodation, "DRClinicalAssessmentRateByAccomodation", OffByZero) \
  TEXT(ClinicalAssessmentRate, "DRClinicalAssessmentRate", AsStored, "A")                         \
  FLAG(DRAllowRequestPersonalPx, "DRAllowRequestPersonalPx", OnByOne)                             \
  FLAG(EnableCashAssessmentForAll, "DREnableCashAssessmentForAll", OnByOne)                       \
  FLAG(SupervisorEditAmountPostCharge, "DRSupervisorEditAmountPostCharge", OnByOne)               \
  FLAG(NurseShowDosage, "NurseShowDosage", OnByOne)                                               \
  FLAG(NurseShowRoute, "NurseShowRoute", OnByOne)

// The values change through LoadParameters; everything else public only reads. The getters named
// after the properties are checked by the compiler, whereas flag() and text() find a name at run
// time and can throw.
class SystemParameters {
// The two helpers pick one kind of row out of the table: the first keeps the property name
// followed by a comma, the second drops the row. The variable arguments let the same helper take a
// FLAG row of three values and a TEXT row of four.
#define STATION_PARAMETER_ID(property, ...) property,
#define STATION_PARAMETER_NONE(...)
  // Numbers the flags in table order and skips the text rows: ValidateIfORProcedure is 0 and
  // AllowExcludePackageItems is 1, although a text stands between them. Count comes last and so
  // equals the number of flags, 57, which sizes the flag array. Inserting a row shifts the later
  // numbers, so a slot must not be stored outside the program.
  enum class FlagId : std::size_t { STATION_SYSTEM_PARAMETERS(STATION_PARAMETER_ID, STATION_PARAMETER_NONE) Count };
  // The same numbering for the texts, from RevenueForRequestingDoctor at 0 to
  // ClinicalAssessmentRate at 7, which makes Count 8.
  enum class TextId : std::size_t { STATION_SYSTEM_PARAMETERS(STATION_PARAMETER_NONE, STATION_PARAMETER_ID) Count };
#undef STATION_PARAMETER_ID
#undef STATION_PARAMETER_NONE

 public:
  // How a setup row's value acts on the parameter. For the two flag rules any value but the named
  // one is ignored, so "yes" does not switch an OnByOne flag on. UpperCase stores "od" as "OD";
  // AsStored keeps the text unchanged. A new rule needs a case in LoadParameters, and a new flag
  // rule also belongs in isFlag().
  enum class Rule { OnByOne, OffByZero, AsStored, UpperCase };
  // One table row in a form that can be searched at run time. The macros in the source file fill
  // the members by position, so their order here must match the order of the values there.
  struct Definition {
    // The getter's name exactly as written in the table; flag() and text() look it up with case
    // respected.
    QString property;
    // Often differs from the property: ShowCF4 is stored as "DRShowCF4". LoadParameters matches
    // rows by this name.
    QString field;  // the setup name
    Rule rule;
    QString textDefault;
    // Means nothing without the kind: slot 7 is ShowCF4 among the flags and ClinicalAssessmentRate
    // among the texts. Test isFlag() before using it as an index.
    std::size_t slot;  // index among the flags or among the texts
    // The kind follows from the rule alone. A rule not listed here is treated as a text, and its
    // slot then indexes the text array.
    bool isFlag() const { return rule == Rule::OnByOne || rule == Rule::OffByZero; }
  };
  // The 65 rows of the table above, in order.
  static const std::vector<Definition>& definitions();

  // Before the first load every flag is False and every text empty.
  SystemParameters() = default;

  // One read-only member per parameter: Parameters.ShowCF4(), Parameters.NewCSlipFormat().
#define STATION_PARAMETER_FLAG(property, field, rule) \
  bool property() const { return flags_[static_cast<std::size_t>(FlagId::property)]; }
// Gives a reference into the text array, not a copy. A later LoadParameters changes the text seen
// through it, so a caller that needs the old value must copy it.
#define STATION_PARAMETER_TEXT(property, field, rule, textDefault) \
  const QString& property() const { return texts_[static_cast<std::size_t>(TextId::property)]; }
  // Writes out the getters, one for each row. The slot is fixed at compile time and lies below
  // Count, so no range check is needed.
  STATION_SYSTEM_PARAMETERS(STATION_PARAMETER_FLAG, STATION_PARAMETER_TEXT)
#undef STATION_PARAMETER_FLAG
#undef STATION_PARAMETER_TEXT

  // The same values by property name; an unknown name or the wrong kind throws
  // std::invalid_argument.
  bool flag(const QString& property) const;
  // The reference follows later loads just as the named getters' references do.
  const QString& text(const QString& property) const;

  // Starts again from the defaults, then applies the active setup rows
  // (status 1) in the order the server returns them. A failure leaves the
  // values reached so far and passes the error on.
  void LoadParameters(UserSession& session);

 private:
  // Puts every parameter back to its default: OffByZero flags True, other flags False, texts to
  // the default in their row. Private, because LoadParameters applies the setup rows right after
  // it.
  void reset();

  // Indexed by FlagId; the empty braces make every flag False at construction, where a plain array
  // of bool would start with undefined values.
  std::array<bool, static_cast<std::size_t>(FlagId::Count)> flags_{};
  // Indexed by TextId; QString starts empty by itself, so no braces are needed.
  std::array<QString, static_cast<std::size_t>(TextId::Count)> texts_;
};
