#pragma once
// What a nurse keys on the chart's pages and the page saves itself (a note, a
// past note changed under Edit, a reading, a profile text or tick, the
// admitting diagnosis, an operation request), keyed as she keys it and read
// back from its boxes.
#include "ChartFixture.h"
#include "NotesPage.h"
#include "ProfilePage.h"
#include "SchedulePage.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

namespace keyedonchart {

// Keys the entry on its tab. A past note needs a note of the stay listed.
inline void keyIn(frmFinal& chart, const QString& keyed) {
  if (keyed == "a new note") {
    chart.selectTab(TabNotes);
    QTest::keyClicks(&ChartFixture::control<QPlainTextEdit>(chart, "txtNotesEntry"),
                     "PT TRANSFERRED AWAKE, IVF INFUSING, FHT 140.");
  } else if (keyed == "a past note changed") {
    auto& notes = ChartFixture::page<documentation::NotesPage>(chart, TabNotes);
    chart.selectTab(TabNotes);
    notes.mshflexPrevNotes->setRow(1);
    notes.mshflexPrevNotes_Click();
    // As Edit leaves it once the author signed.
    notes.SetPastNoteEditing(true);
    notes.txtPrevNotes->moveCursor(QTextCursor::End);
    QTest::keyClicks(notes.txtPrevNotes, " BP 110/70.");
  } else if (keyed == "a reading") {
    chart.selectTab(TabVitalSigns);
    QTest::keyClicks(&ChartFixture::control<QLineEdit>(chart, "txtTemperature"), "38.9");
  } else if (keyed == "a profile text" || keyed == "a profile tick" || keyed == "an admitting diagnosis") {
    auto& profile = ChartFixture::page<documentation::ProfilePage>(chart, TabProfile);
    chart.selectTab(TabProfile);
    profile.cmdUpdate_Click();
    if (keyed == "a profile text") {
      QTest::keyClicks(profile.txtBriefHistory, "G2P1, NO KNOWN ALLERGIES.");
    } else if (keyed == "a profile tick") {
      profile.chkPSH.at(1)->click();
    } else {
      profile.txtADMDiagnosis->moveCursor(QTextCursor::End);
      QTest::keyClicks(profile.txtADMDiagnosis, " - G2P1 PU 38 WEEKS, IN ACTIVE LABOR");
    }
  } else {
    auto& schedule = ChartFixture::page<documentation::SchedulePage>(chart, TabSchedule);
    chart.selectTab(TabSchedule);
    QTest::keyClicks(schedule.txtOperation[1], "LOW SEGMENT CS");
    QTest::keyClicks(schedule.txtSurgeon[1], "Dela Cruz");
    QTest::keyClicks(schedule.txtScheduleRemarks, "NPO SINCE 12 MN, CONSENT SIGNED.");
  }
}

// What the entry's boxes hold now.
inline QString keyedText(const frmFinal& chart, const QString& keyed) {
  if (keyed == "a profile tick") {
    QStringList ticked;
    for (const QCheckBox* box : chart.findChildren<QCheckBox*>())
      if (box->isChecked()) ticked << box->objectName();
    return ticked.join(", ");
  }
  if (keyed == "a reading") return ChartFixture::control<QLineEdit>(chart, "txtTemperature").text();
  if (keyed == "an operation request")
    return ChartFixture::control<QLineEdit>(chart, "txtOperation(1)").text() + " / " +
           ChartFixture::control<QPlainTextEdit>(chart, "txtScheduleRemarks").toPlainText();
  const char* box = keyed == "a new note"               ? "txtNotesEntry"
                    : keyed == "a past note changed"    ? "txtPrevNotes"
                    : keyed == "an admitting diagnosis" ? "txtADMDiagnosis"
                                                        : "txtBriefHistory";
  return ChartFixture::control<QPlainTextEdit>(chart, box).toPlainText();
}

}  // namespace keyedonchart
