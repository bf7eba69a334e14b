# quorvane_program(CODE SOURCES... [MESSAGES file.msg] [LIBS lib...])
# Builds <CODE>.EXE into the program directory. The message block, when given, is put into
# the executable as its own section, which survives strip and is found through the ELF
# section headers at run time.

# The message text becomes the block of 81-byte lines through this small tool.
if(NOT TARGET msgblock)
  add_executable(msgblock ${CMAKE_CURRENT_LIST_DIR}/../tools/msgblock/msgblock.cpp)
  set_target_properties(msgblock PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
endif()

# quorvane_add_message_block(TARGET file.msg): puts the block made from file.msg into the
# executable of TARGET as the section .qmsg.
function(quorvane_add_message_block target msgfile)
  get_filename_component(msg ${msgfile} ABSOLUTE)
  set(block ${CMAKE_CURRENT_BINARY_DIR}/${target}.qmsg)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND $<TARGET_FILE:msgblock> ${msg} ${block}
    COMMAND ${CMAKE_OBJCOPY} --add-section .qmsg=${block}
            --set-section-flags .qmsg=noload,readonly $<TARGET_FILE:${target}>
    COMMENT "Adding the message block to $<TARGET_FILE_NAME:${target}>")
  add_dependencies(${target} msgblock)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${msg})
endfunction()

# quorvane_quick_start(TARGET): every transfer starts a program; without libstdc++ to map
# and relocate, a start takes about a third less. (The sanitizer builds keep the shared
# library, whose operator new the sanitizers replace.)
function(quorvane_quick_start target)
  if(NOT QUORVANE_SANITIZE)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()

function(quorvane_program code)
  cmake_parse_arguments(P "" "MESSAGES" "SOURCES;LIBS" ${ARGN})
  set(target program_${code})
  add_executable(${target} ${P_SOURCES} ${P_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE ${P_LIBS} quorlib platform)
  quorvane_quick_start(${target})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${code}
    SUFFIX ".EXE"
    RUNTIME_OUTPUT_DIRECTORY ${QUORVANE_PROGRAM_DIR})
  if(P_MESSAGES)
    quorvane_add_message_block(${target} ${P_MESSAGES})
  endif()
  set_property(GLOBAL APPEND PROPERTY QUORVANE_PROGRAMS ${target})
endfunction()
