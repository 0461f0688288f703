# Desktop install: the game and the level checker, the level data for designers, a desktop
# entry and the icon in three sizes, drawn at build time by our own icon maker.

install(TARGETS trigon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET trigon_window)
  install(TARGETS trigon_window LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/trigon)
endif()
if(TARGET levelcheck)
  install(TARGETS levelcheck RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The game reads its levels from inside the executable; these copies are for level designers
# (levelcheck and --resources read them).
file(GLOB TRIGON_DATA_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.json)
install(FILES ${TRIGON_DATA_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/trigon)

set(TRIGON_ICON_SIZES 64 128 256)
set(TRIGON_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
set(TRIGON_ICON_FILES)
foreach(size ${TRIGON_ICON_SIZES})
  list(APPEND TRIGON_ICON_FILES ${TRIGON_ICON_DIR}/${size}x${size}/apps/trigon.png)
endforeach()
add_custom_command(
  OUTPUT ${TRIGON_ICON_FILES}
  COMMAND iconmaker ${TRIGON_ICON_DIR} ${TRIGON_ICON_SIZES}
  DEPENDS iconmaker
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(trigon_icons ALL DEPENDS ${TRIGON_ICON_FILES})
foreach(size ${TRIGON_ICON_SIZES})
  install(FILES ${TRIGON_ICON_DIR}/${size}x${size}/apps/trigon.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(TRIGON_DESKTOP_FILE ${PROJECT_BINARY_DIR}/trigon.desktop)
file(WRITE ${TRIGON_DESKTOP_FILE}
  "[Desktop Entry]\n"
  "Type=Application\n"
  "Version=1.0\n"
  "Name=Trigon\n"
  "GenericName=Triangle Puzzle\n"
  "Comment=Fill the board with triangle tiles\n"
  "Exec=trigon\n"
  "Icon=trigon\n"
  "Terminal=false\n"
  "Categories=Game;LogicGame;\n"
  "Keywords=puzzle;triangle;tiles;\n")
install(FILES ${TRIGON_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
