# The packages `cpack` makes, in one place: what every package says about
# Tavrimo, then a section for each platform's generators. Included after
# every install rule.

set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME "Tavrimo")
set(CPACK_PACKAGE_VENDOR "Tavrimo")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Tavrimo Devs <devs@tavrimo.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tavrimo.example/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Animated, coloured player names for Return To Castle Wolfenstein")
set(CPACK_PACKAGE_DESCRIPTION
  "Tavrimo makes an animated, coloured player name for Return To Castle\n"
  "Wolfenstein. You compose the frames, each the name in the game's colours\n"
  "with a delay, and watch them play in a preview. Tavrimo saves them as a\n"
  "game script in the game's main folder and binds a key to it in the game's\n"
  "configuration, so one key press in the game plays the name.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  # A Debian package (make package) installed under /usr. Its dependencies
  # are the shared libraries the programs link, as dpkg-shlibdeps finds
  # them, and Qt's platform plugins, which are loaded at run time: without
  # them no window opens. The desktop's caches of menus, icons and file
  # types are brought up to date by the triggers of the packages that own
  # them, so the package needs no scripts of its own.
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_PACKAGE_NAME tavrimo)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  set(CPACK_STRIP_FILES ON)  # the programs as Debian ships them: without symbols
endif()

if(WIN32)
  # The programs and the help file sit together at the top of the install
  # folder, as the help commands look for them beside the program.
  set(windows ${PROJECT_SOURCE_DIR}/packaging/windows)
  set(CPACK_GENERATOR NSIS ZIP)
  set(CPACK_PACKAGE_FILE_NAME "tavrimo-${PROJECT_VERSION}-win64")
  set(CPACK_PACKAGE_INSTALL_DIRECTORY "Tavrimo")
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Tavrimo")
  set(CPACK_STRIP_FILES ON)  # the static programs without symbols: half the size

  # A 64-bit installer: 64-bit Program Files and registry, without WOW64.
  set(CPACK_NSIS_DEFINES "Unicode true\nTarget amd64-unicode")
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_NSIS_PACKAGE_NAME "Tavrimo")  # also the Start-menu folder
  set(CPACK_NSIS_DISPLAY_NAME "Tavrimo")
  set(CPACK_NSIS_MUI_ICON "${windows}/tavrimo.ico")
  set(CPACK_NSIS_MUI_UNIICON "${windows}/tavrimo.ico")
  set(CPACK_NSIS_INSTALLED_ICON_NAME "tavrimo.exe")
  # The Start-menu entry, beside the uninstaller's that CPack adds.
  set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\Tavrimo.lnk\" \"$INSTDIR\\tavrimo.exe\"")
  set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete \"$SMPROGRAMS\\$MUI_TEMP\\Tavrimo.lnk\"")
  # No license text to show; CPack's placeholder page would only confuse.
  set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
endif()

include(CPack)
