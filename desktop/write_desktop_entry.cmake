# Run by "cmake --install": writes the desktop entry for the program installed
# under CMAKE_INSTALL_PREFIX (the final place, without any DESTDIR staging),
# or, for a system package, for the program found on the PATH.
if(SFUMATRIX_PROGRAM_ON_PATH)
    set(SFUMATRIX_EXEC sfumatrix)
    set(SFUMATRIX_TRY_EXEC sfumatrix)
    configure_file("${SFUMATRIX_DESKTOP_TEMPLATE}" "${SFUMATRIX_DESKTOP_ENTRY}" @ONLY)
    return()
endif()
get_filename_component(program "${CMAKE_INSTALL_PREFIX}/sfumatrix" ABSOLUTE)

# Exec takes the path as one quoted argument: inside the quotes \ " ` $ are
# escaped with a backslash, then the value's own backslashes are doubled as
# for any string, and a literal % is written %%.
string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" quoted "${program}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
set(SFUMATRIX_EXEC "\"${quoted}\"")
string(REPLACE "\\" "\\\\" SFUMATRIX_TRY_EXEC "${program}")

configure_file("${SFUMATRIX_DESKTOP_TEMPLATE}" "${SFUMATRIX_DESKTOP_ENTRY}" @ONLY)
