#pragma once
// A station as a clinic runs it, for the tests of several stations on one
// network journal.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "inventory/frm_remove_reject_inventory.h"
#include "support/test_station.h"

namespace lv::test {

// A station as a clinic runs it: its own platform and data folder, the
// network journal switched on in the options window.
struct ClinicStation : TestStation {
  ClinicStation(const std::string& networkFolder, const std::string& inventory,
                const std::function<void(const std::string&)>& prepareDataFolder = {}) {
    skipStartup();
    writeFile(sb.InventoryLocation + "/Total_Inventory.txt", inventory);
    if (prepareDataFolder) prepareDataFolder(sb.InventoryLocation);
    po.Chk_EnableAutoRefresh.setValue(0);
    po.Txt_NetworkJournalPath.setText(networkFolder);
    po.Chk_EnableNetJournal.setValue(1);
    sb.RefreshPersonsList();
    sb.FillInventoryLists();
  }

  // Clicks the inventory line of position k and answers with Remove Pair.
  void giveOut(int k, const std::string& person) {
    sb.Txt_PersonNumber.setText(person);
    p.headless().onModalOnce("Frm_RemoveRejectInventory", [](Form& f) {
      static_cast<Frm_RemoveRejectInventory&>(f).Cmd_RemoveInventory.userClick();
    });
    for (int i = 0; i < sb.Lst_LeftInventory.listCount(); ++i)
      if (sb.Lst_LeftInventory.itemData(i) == k) return sb.Lst_LeftInventory.userClick(i);
    ADD_FAILURE() << "position " << k << " is not listed";
  }
  // Clicks the persons-list line of position k and answers with Return Pair.
  void giveBack(int k) {
    p.headless().onModalOnce("Frm_RemoveRejectInventory", [](Form& f) {
      static_cast<Frm_RemoveRejectInventory&>(f).Cmd_ReturnInventory.userClick();
    });
    for (int i = 0; i < sb.Lst_PersonsList.listCount(); ++i)
      if (sb.Lst_PersonsList.itemData(i) == k) return sb.Lst_PersonsList.userClick(i);
    ADD_FAILURE() << "position " << k << " is not in the persons list";
  }
  bool listed(int k) {
    for (int i = 0; i < sb.Lst_LeftInventory.listCount(); ++i)
      if (sb.Lst_LeftInventory.itemData(i) == k) return true;
    return false;
  }
  std::string personsLine(int k) {
    for (int i = 0; i < sb.Lst_PersonsList.listCount(); ++i)
      if (sb.Lst_PersonsList.itemData(i) == k) return sb.Lst_PersonsList.list(i);
    return "";
  }

  Frm_Sightbin& sb = main;
};

}  // namespace lv::test
