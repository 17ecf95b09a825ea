# Start time: an empty Qt window to compare with, and the program that times
# a start up to the first window mapped (used by bench/arranque.sh).
add_executable(ventana_vacia ${CMAKE_CURRENT_SOURCE_DIR}/ventana_vacia.cpp)
target_link_libraries(ventana_vacia PRIVATE Qt6::Widgets)
find_package(PkgConfig)
if(PkgConfig_FOUND)
  pkg_check_modules(XCB IMPORTED_TARGET xcb)
endif()
if(XCB_FOUND)
  add_executable(arranque_medidor ${CMAKE_CURRENT_SOURCE_DIR}/arranque_medidor.cpp)
  target_link_libraries(arranque_medidor PRIVATE PkgConfig::XCB)
endif()
