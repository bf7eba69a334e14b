# quorvane_program(CODE SOURCES... [MESSAGES file.msg] [LIBS lib...])
# Builds <CODE>.EXE into the program directory. The message block, when given, is put into
# the executable as its own section, which survives strip and is found through the ELF
# section headers at run time.
function(quorvane_program code)
  cmake_parse_arguments(P "" "MESSAGES" "SOURCES;LIBS" ${ARGN})
  set(target program_${code})
  add_executable(${target} ${P_SOURCES} ${P_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE ${P_LIBS} quorlib platform)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${code}
    SUFFIX ".EXE"
    RUNTIME_OUTPUT_DIRECTORY ${QUORVANE_PROGRAM_DIR})
  if(P_MESSAGES)
    get_filename_component(msg ${P_MESSAGES} ABSOLUTE)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_OBJCOPY} --add-section .qmsg=${msg}
              --set-section-flags .qmsg=noload,readonly $<TARGET_FILE:${target}>
      COMMENT "Adding the message block to ${code}.EXE")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${msg})
  endif()
  set_property(GLOBAL APPEND PROPERTY QUORVANE_PROGRAMS ${target})
endfunction()
