# Run by the install: writes the desktop entry with the installed program's full path, as a desktop that starts it
# searches no PATH of the player's. SKEWER_DESKTOP_TEMPLATE names the entry with "@SKEWER_EXEC@" for the path.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE BASE_DIR "$ENV{PWD}")
set(program "${prefix}/bin/skewer")

# The entry's rules: a path with a space or another reserved character is quoted, and within the quotes the characters
# that a shell would read are escaped with a backslash, which the entry's own strings then escape once more.
if(program MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${program}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  set(program "\"${quoted}\"")
endif()
string(REPLACE "%" "%%" program "${program}")

file(READ "${SKEWER_DESKTOP_TEMPLATE}" entry)
string(REPLACE "@SKEWER_EXEC@" "${program}" entry "${entry}")
set(destination "$ENV{DESTDIR}${prefix}/share/applications/skewer.desktop")
message(STATUS "Installing: ${destination}")
file(WRITE "${destination}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destination}")
