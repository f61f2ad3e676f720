# The sheets that grow the bathhouse between days: facilities, room style and decorations, snack bar,
# staff, perks, outfits and the capsule machine, with the one purchase door they all go through.
# Included from app/CMakeLists.txt right after the module is defined.
set(PIREL_SHOP_CPP shop/shop_bridge.cpp shop/purchase_door.cpp)
set(PIREL_SHOP_HPP shop/shop_bridge.hpp shop/purchase_door.hpp)
target_sources(pirel_app PRIVATE ${PIREL_SHOP_CPP} ${PIREL_SHOP_HPP})
qt_target_qml_sources(pirel_app QML_FILES
  qml/shop/ShopFlow.qml
  qml/shop/ShopTour.qml
  qml/shop/ShopRow.qml
  qml/shop/ShopHead.qml
  qml/shop/FacilitiesSheet.qml
  qml/shop/RoomStyleSheet.qml
  qml/shop/DecoSlotSheet.qml
  qml/shop/SnackBarSheet.qml
  qml/shop/StaffSheet.qml
  qml/shop/PerkChoice.qml
  qml/shop/OutfitsSheet.qml
  qml/shop/CapsuleSheet.qml
)
target_include_directories(pirel_app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/shop)
pirel_source_warnings(${PIREL_SHOP_CPP})

# The shop sheets' Qt tests.
pirel_app_test(shop_tests ShopTest shop_test)
