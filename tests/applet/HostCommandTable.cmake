# The example host through a table of commands on one applet: each name, type and value ends with the
# exit status the table gives (0 done, 1 refused by the applet, 2 refused by the host) and the output it
# names, never with a crash or a sanitizer's report.
#   cmake -DHOST=<korv-host> [-DRUNNER=<emulator>] -DAPPLET=./<library> -P HostCommandTable.cmake
# run in the stage folder; its configuration files are written there and removed.

get_filename_component(applet_name "${APPLET}" NAME_WE)
set(file "host-commands-${applet_name}.tcf")
set(edited "host-commands-${applet_name}-edited.tcf")

# Runs the host with the arguments after the two; fails the test unless it exits with `status` and its
# output matches `pattern`.
function(host_case status pattern)
  execute_process(COMMAND ${RUNNER} ${HOST} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  string(REPLACE "\r" "" all "${out}${err}")
  if(NOT "${result}" STREQUAL "${status}" OR NOT "${all}" MATCHES "${pattern}"
     OR "${all}" MATCHES "Sanitizer|runtime error")
    string(SUBSTRING "${ARGN}" 0 200 shown)
    string(SUBSTRING "${all}" 0 1000 all)
    message(SEND_ERROR "korv-host ${shown}\n  exit ${result}, expected ${status}\n  output: ${all}\n"
      "  expected to match: ${pattern}")
  endif()
endfunction()

# Each parameter in its own type, from its node; a type its node does not take is refused naming both.
host_case(0 "^FG_WIDTH = [0-9]+\n$" get ${APPLET} FG_WIDTH)
host_case(0 "^FG_WIDTH = [0-9]+\n$" get ${APPLET} FG_WIDTH int32)
host_case(2 "FG_WIDTH is a 32-bit unsigned integer \\(uint32 or int32\\); it does not take type string"
  get ${APPLET} FG_WIDTH string)
host_case(2 "FG_WIDTH is .*does not take type double" get ${APPLET} FG_WIDTH double)
host_case(0 "^FG_FORMAT = [0-9]+\n$" get ${APPLET} FG_FORMAT)
host_case(0 "^FG_PROCESSING_GAIN = [0-9.]+\n$" get ${APPLET} FG_PROCESSING_GAIN)
host_case(0 "^FG_PROCESSING_GAIN := 1.5\n$" set ${APPLET} FG_PROCESSING_GAIN 1.5)
host_case(2 "FG_PROCESSING_GAIN is a floating-point number \\(double\\); it does not take type int32"
  set ${APPLET} FG_PROCESSING_GAIN 1 int32)
host_case(0 "^FG_HAP_FILE = '[a-z]+[.]hap'\n$" get ${APPLET} FG_HAP_FILE)
host_case(2 "FG_HAP_FILE is a text \\(string\\); it does not take type uint64" get ${APPLET} FG_HAP_FILE uint64)
host_case(0 "^FG_SYSTEMMONITOR_FPGA_DNA = [0-9]+\n$" get ${APPLET} FG_SYSTEMMONITOR_FPGA_DNA)
host_case(2 "does not take type string" get ${APPLET} FG_SYSTEMMONITOR_FPGA_DNA string)
host_case(2 "FG_SYSTEMMONITOR_CHANNEL_VOLTAGE is a floating-point array of 1 element; the host reads"
  get ${APPLET} FG_SYSTEMMONITOR_CHANNEL_VOLTAGE)
host_case(2 "FG_SYSTEMMONITOR_CHANNEL_STATE is an integer array" set ${APPLET} FG_SYSTEMMONITOR_CHANNEL_STATE 1)
# The runtime's counts have no node: a 32-bit integer, whose cell a text read would take for a pointer.
host_case(0 "^FG_NR_OF_PROCESSES = 1\n$" get ${APPLET} FG_NR_OF_PROCESSES)
host_case(2 "FG_NR_OF_PROCESSES is a 32-bit integer without a description node .*does not take type string"
  get ${APPLET} FG_NR_OF_PROCESSES string)
host_case(2 "unknown type 'float'" get ${APPLET} FG_WIDTH float)

# Names the applet does not know.
string(REPEAT "FG_LONG" 1000 long_name)
foreach(name FG_NO_SUCH_PARAMETER fg_width ${long_name} "FG_WIDTH FG_HEIGHT")
  host_case(1 "Fg_getParameterIdByName.*-2070" get ${APPLET} ${name})
  host_case(1 "Fg_getParameterIdByName.*-2070" set ${APPLET} ${name} 1)
endforeach()
execute_process(COMMAND ${RUNNER} ${HOST} get ${APPLET} "" RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(NOT result STREQUAL "1")
  message(SEND_ERROR "korv-host get of an empty name: exit ${result}, expected 1")
endif()

# Values: what no type holds stops in the host, what the parameter's check refuses in the applet. An
# integer is decimal or 0x hexadecimal, read whole: no blank around it, no sign but a minus, no octal.
foreach(value abc 1e3 -1 4294967296 0x10000000000000000 0x100000000 12abc " 1024" "1024 " +1024 0x 0x0x400
    1024.0 0o1024)
  host_case(2 "^korv-host: value '.*' is not a number of type uint32\n$" set ${APPLET} FG_WIDTH ${value})
endforeach()
host_case(2 "value ' 1024' is not a number of type uint32" set ${APPLET} FG_WIDTH " 1024")
# A value set is echoed as the number it was, in decimal.
foreach(value 1024 0x400 0X400 01024)
  host_case(0 "^FG_WIDTH := 1024\n$" set ${APPLET} FG_WIDTH ${value})
endforeach()
# Minus zero is zero, which an unsigned value holds.
foreach(value -0 -0x0)
  host_case(0 "^FG_XOFFSET := 0\n$" set ${APPLET} FG_XOFFSET ${value})
endforeach()
foreach(value 4294967295 0xFFFFFFFF)
  host_case(1 "writing FG_WIDTH failed: -6000" set ${APPLET} FG_WIDTH ${value})
endforeach()
foreach(value -1 -0x1 -2147483648)
  host_case(1 "writing FG_WIDTH failed: -6000" set ${APPLET} FG_WIDTH ${value} int32)
endforeach()
foreach(value -2147483649 2147483648 --1 -+1 "- 1" -0x)
  host_case(2 "is not a number of type int32" set ${APPLET} FG_WIDTH ${value} int32)
endforeach()
# A double in any form strtod reads whole; inf and nan reach the applet, which refuses them.
foreach(value nan inf -inf)
  host_case(1 "writing FG_PROCESSING_GAIN failed: -6000" set ${APPLET} FG_PROCESSING_GAIN ${value})
endforeach()
foreach(value 1.5 +1.5 0x1.8p0 15e-1)
  host_case(0 "^FG_PROCESSING_GAIN := 1.5\n$" set ${APPLET} FG_PROCESSING_GAIN ${value})
endforeach()
# Subnormal numbers, which strtod reads with a range error, are doubles all the same; a number that
# rounds to zero is not.
host_case(0 "^FG_PROCESSING_GAIN := 1e-310\n$" set ${APPLET} FG_PROCESSING_GAIN 1e-310)
foreach(value 4.9e-324 0x1p-1074)
  host_case(0 "^FG_PROCESSING_GAIN := 5e-324\n$" set ${APPLET} FG_PROCESSING_GAIN ${value})
endforeach()
foreach(value 1,5 1e999 1e-400 0x " 1.5" "1.5 " 1.5x)
  host_case(2 "is not a number of type double" set ${APPLET} FG_PROCESSING_GAIN ${value})
endforeach()
execute_process(COMMAND ${RUNNER} ${HOST} set ${APPLET} FG_WIDTH "" RESULT_VARIABLE result OUTPUT_QUIET
  ERROR_VARIABLE err)
if(NOT result STREQUAL "2" OR NOT err MATCHES "value '' is not a number of type uint32")
  message(SEND_ERROR "korv-host set of an empty value: exit ${result}, expected 2 naming the value\n"
    "  output: ${err}")
endif()
host_case(1 "writing FG_HAP_FILE failed: -12" set ${APPLET} FG_HAP_FILE other.hap)
string(REPEAT "x" 5000 long_text)
host_case(0 "^FG_LUT_CUSTOM_FILE := 'x+[.]lut'\n$" set ${APPLET} FG_LUT_CUSTOM_FILE ${long_text}.lut)

# A load prints its answer and the named parameters as they stand after it.
file(REMOVE ${file} ${edited})
host_case(0 "^saved " save ${APPLET} ${file})
file(READ ${file} saved)
string(REGEX REPLACE "FG_PROCESSING_GAIN=[^;]*;" "FG_PROCESSING_GAIN=2.5;" changed "${saved}")
file(WRITE ${edited} "${changed}")
host_case(0 "^Fg_loadConfig ${edited}: 0\nFG_PROCESSING_GAIN = 2.5\nFG_WIDTH = [0-9]+\n$"
  load ${APPLET} ${edited} FG_PROCESSING_GAIN FG_WIDTH)
host_case(1 "^Fg_loadConfig ${edited}: 0\nFG_WIDTH = [0-9]+\n.*FG_NO_SUCH_PARAMETER.*-2070"
  load ${APPLET} ${edited} FG_WIDTH FG_NO_SUCH_PARAMETER)
string(REGEX REPLACE "FG_PROCESSING_GAIN=[^;]*;" "" changed "${saved}")
file(WRITE ${edited} "${changed}")
# The applet's log, on standard error, names the key that failed the load.
host_case(1 "^Fg_loadConfig ${edited}: -5000 \\(configuration file rejected\\)\nFG_WIDTH = [0-9]+\n\
[^\n]*configuration file rejected: FG_PROCESSING_GAIN missing in \\[Port A\\]\n$"
  load ${APPLET} ${edited} FG_WIDTH)
file(REMOVE ${file} ${edited})
host_case(1 "^Fg_loadConfig ${file}: -2076 \\(file missing or not readable\\)\n$" load ${APPLET} ${file})
# The applets take a configuration file only under a name that contains ".tcf": the message names the
# rule where the name breaks it.
set(tcf_rule "a configuration file's name must contain \"[.]tcf\", lower case")
host_case(1 "^korv-host: Fg_saveConfig failed: -5001 \\(file not writable; ${tcf_rule}\\)\n$"
  save ${APPLET} host-commands.txt)
host_case(1 "^Fg_loadConfig host-commands.TCF: -2076 \\(file missing or not readable; ${tcf_rule}\\)\n$"
  load ${APPLET} host-commands.TCF)
# A save into a folder that does not exist names the folder.
host_case(1 "^korv-host: Fg_saveConfig failed: -5001 \\(file not writable; the folder 'no-such-folder' does not exist\\)\n$"
  save ${APPLET} no-such-folder/${file})

# Commands and their arguments. An unknown command is named before the usage.
host_case(2 "^korv-host: unknown command 'frobnicate'\nusage: korv-host" frobnicate ${APPLET})
host_case(2 "^korv-host: unknown command 'frobnicate'\nusage: korv-host" frobnicate)
host_case(2 "^usage: korv-host" info)
host_case(2 "usage: korv-host" get)
host_case(2 "usage: korv-host" get ${APPLET})
host_case(2 "usage: korv-host" set ${APPLET} FG_WIDTH)
host_case(1 "^korv-host: Fg_getParameterInfoXML of port 99 failed: -2075 \\(value outside its set, or a port without a description\\)\n$" xml ${APPLET} 99)
# Arguments after a command's last are refused, naming them, before the applet is loaded.
host_case(2 "^korv-host: list takes at most 0 arguments after the applet; extra: 'x'\n$" list ${APPLET} x)
host_case(2 "^korv-host: free takes at most 0 arguments after the applet; extra: 'x'\n$" free ${APPLET} x)
host_case(2 "^korv-host: get takes at most 2 arguments after the applet; extra: 'x' 'y'\n$"
  get ${APPLET} FG_WIDTH uint32 x y)
host_case(2 "^korv-host: set takes at most 3 arguments after the applet; extra: 'x'\n$"
  set ${APPLET} FG_WIDTH 1024 uint32 x)
host_case(2 "^korv-host: save takes at most 1 argument after the applet; extra: 'x'\n$"
  save ${APPLET} ${file} x)
host_case(2 "^korv-host: xml takes at most 1 argument after the applet; extra: 'x'\n$" xml ${APPLET} 0 x)
host_case(2 "^korv-host: info takes at most 3 arguments after the applet; extra: 'x'\n$"
  info ${APPLET} 0x1210 0 0 x)
host_case(1 "cannot load" get ./no-such-applet-library FG_WIDTH)

# Every number among a command's arguments is read whole, in the form of an integer value, or refused
# naming the argument.
foreach(query abc " 0x1050" "0x1050 " 0x1050x 1050h 2147483648 -2147483649 1.5)
  host_case(2 "^korv-host: query '.*' is not a number of type int32\n$" info ${APPLET} ${query})
endforeach()
host_case(2 "^korv-host: query 'abc' is not a number of type int32\n$" info ${APPLET} abc)
host_case(2 "^korv-host: index 'x' is not a number of type int32\n$" info ${APPLET} 0x1210 x)
host_case(2 "^korv-host: index ' 0' is not a number of type int32\n$" info ${APPLET} 0x1210 " 0")
foreach(flag -1 4294967296 "0 " 0b1)
  host_case(2 "^korv-host: flag '.*' is not a number of type uint32\n$" info ${APPLET} 0x1230 0 ${flag})
endforeach()
foreach(port abc " 0" "0 " 0x 1e0)
  host_case(2 "^korv-host: port '.*' is not a number of type int32\n$" xml ${APPLET} ${port})
endforeach()
host_case(0 "^<[?]xml" xml ${APPLET} 0x0)
# Index and flag reach Info as given: the queries below answer only for index 0 (and flag 0); a leading
# 0 is decimal, where an octal reading would refuse 08.
host_case(0 "^result 1, value 0\n$" info ${APPLET} 0x1210 0x0)
host_case(1 "Info failed: -2070" info ${APPLET} 0x1210 08)
host_case(0 "^result 0, value 0\n$" info ${APPLET} 0x1230 00 0)
host_case(1 "Info failed: -2070" info ${APPLET} 0x1230 0 1)

# Info answers in the form of its query: a text as the text, bytes by their size, a handle, a number.
host_case(0 "^result 0, text '${applet_name}'\n$" info ${APPLET} 0x1050)
host_case(0 "^result 0, text '${applet_name}'\n$" info ${APPLET} 4176)
host_case(0 "^result 0, text '2[.]1[.]2[.]5'\n$" info ${APPLET} 0x1060)
foreach(query 0x413 0x414 0x1000 0x1010 0x1020 0x1070)
  host_case(0 "^result 0, text '[^\n]+'\n$" info ${APPLET} ${query})
endforeach()
foreach(query 0x411 0x412)
  host_case(0 "^result 0, [1-9][0-9]* bytes\n$" info ${APPLET} ${query})
endforeach()
host_case(0 "^result 0, handle [^\n]+\n$" info ${APPLET} 0x1030)
host_case(0 "^result 131073, value 0\n$" info ${APPLET} 0x800)
host_case(1 "Info failed: -2130" info ${APPLET} 0x7777)

# Design parameters published for direct access are listed with their nodes' ids, and read and written
# by name, in the case the list gives (an applet whose settings keys are upper-cased lists them so).
set(ENV{KORV_ENABLE_DTWA} 1)
execute_process(COMMAND ${RUNNER} ${HOST} list ${APPLET} RESULT_VARIABLE result OUTPUT_VARIABLE listed)
string(REGEX MATCHALL "DTWA_[A-Za-z0-9_]+ +id -?[0-9]+" design_parameters "${listed}")
string(REGEX MATCH "DTWA_[A-Za-z0-9_]+_(Shift_Value|SHIFT_VALUE)" shift "${listed}")
if(NOT result STREQUAL "0" OR NOT design_parameters OR NOT shift OR listed MATCHES "DTWA_[^\n]* id -")
  message(SEND_ERROR "korv-host list with KORV_ENABLE_DTWA=1: exit ${result}, a design parameter "
    "without its id or none listed:\n${design_parameters}")
endif()
host_case(0 "^${shift} = [0-9]+\n$" get ${APPLET} ${shift})
host_case(0 "^${shift} := 3\n$" set ${APPLET} ${shift} 3)
# The runtime holds a design parameter to the limits its description gives (-16 to 16 here).
foreach(value 17 -17)
  host_case(1 "-2115 \\(runtime: value outside the design parameter's limits\\)" set ${APPLET} ${shift} ${value})
endforeach()
# A text goes to the runtime as its characters.
string(REGEX MATCH "DTWA_[A-Za-z0-9_]+_(Comment|COMMENT)" comment "${listed}")
host_case(0 "^${comment} := 'note'\n$" set ${APPLET} ${comment} note)
host_case(1 "Fg_getParameterIdByName.*-2070 \\(no such parameter, name or index\\)\n$"
  get ${APPLET} DTWA_NO_SUCH_PARAMETER)
unset(ENV{KORV_ENABLE_DTWA})
# A direct-access name of a switch that is off is named with the switch.
host_case(1 "-2070 \\(no such parameter, name or index; DTWA_ names are listed only with KORV_ENABLE_DTWA=1"
  get ${APPLET} ${shift})
unset(ENV{KORV_ENABLE_DRA})
host_case(1 "-2070 \\(no such parameter, name or index; DRA_ names are listed only with KORV_ENABLE_DRA=1"
  get ${APPLET} DRA_Device1_Process0_Buffer_0_XLength)
set(ENV{KORV_ENABLE_DRA} 1)
host_case(1 "-2070 \\(no such parameter, name or index\\)\n$" get ${APPLET} DRA_NO_SUCH_REGISTER)
unset(ENV{KORV_ENABLE_DRA})
