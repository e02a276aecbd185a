<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tessivar Feng Shui Self Evaluation v%1</source>
        <extracomment>%1 is the release, as &quot;1.00&quot;</extracomment>
        <translation>Tessivar 風水自我評估 v%1</translation>
    </message>
    <message>
        <source>For personal use.</source>
        <translation>僅供個人使用。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Self Evaluation Zizi Vira Tools</source>
        <translation>Zizi Vira 自我評估工具</translation>
    </message>
    <message>
        <source>List of User Profile</source>
        <translation>使用者個人資料清單</translation>
    </message>
    <message>
        <source>Help Menu</source>
        <translation>說明資訊</translation>
    </message>
    <message>
        <source>List of Reports</source>
        <translation>解讀清單</translation>
    </message>
    <message>
        <source>Software for home &amp; office</source>
        <translation>居家與辦公軟體</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the release, as &quot;1.00&quot;</extracomment>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>BlankChart</name>
    <message>
        <source>This is your %1 sector.</source>
        <extracomment>The same line for a chart without sectors (kua 0): %1 is empty.</extracomment>
        <translation>這是你的%1方位。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: personal feng shui self-evaluation.
Keeps person profiles in one file, %2, and gives each a
home-or-office reading and a numerology reading.</source>
        <extracomment>%1 is the program&apos;s name, %2 the profile file&apos;s</extracomment>
        <translation>%1：個人風水自我評估。
將個人資料保存在一個檔案 %2 中，並為每筆個人資料提供
住宅或辦公室解讀和數字命理解讀。</translation>
    </message>
    <message>
        <source>The folder whose %1 holds the profiles, or the path of that file. By default the current folder.</source>
        <extracomment>%1 is the profile file&apos;s name</extracomment>
        <translation>其 %1 保存個人資料的資料夾，或該檔案的路徑。預設為目前資料夾。</translation>
    </message>
    <message>
        <source>Keep the profiles in the user&apos;s data folder, $XDG_DATA_HOME/tessivar (by default ~/.local/share/tessivar), made when missing. While that folder has no %1, a ~/%1 left by an earlier version is used where it is; nothing is moved. The desktop menu starts the program this way.</source>
        <extracomment>%1 is the profile file&apos;s name</extracomment>
        <translation>將個人資料保存在使用者資料資料夾 $XDG_DATA_HOME/tessivar（預設為 ~/.local/share/tessivar）中，缺少時自動建立。只要該資料夾中還沒有 %1，就在原處使用早期版本留下的 ~/%1，不移動任何檔案。桌面選單即以此方式啟動程式。</translation>
    </message>
    <message>
        <source>Write both readings of the profiles to the PDF file FILE (- for standard output) and end, without a window. %1 is only read. The house reading counts years as the View menu&apos;s saved option does, unless --solar-year or --calendar-year is given.</source>
        <extracomment>%1 is the profile file&apos;s name</extracomment>
        <translation>將個人資料的兩種解讀寫入 PDF 檔案 FILE（- 表示標準輸出）後結束，不開啟視窗。%1 只會被讀取。除非給出 --solar-year 或 --calendar-year，房屋解讀按「檢視」選單中保存的選項計算年份。</translation>
    </message>
    <message>
        <source>With --export-pdf: write the household reading of the profiles that --profile names, 2 to 8 of them, instead of each profile&apos;s readings.</source>
        <translation>與 --export-pdf 一起使用：寫出 --profile 所指定的個人資料（2 到 8 筆）的家庭解讀，而不是每筆個人資料各自的解讀。</translation>
    </message>
    <message>
        <source>
Language:
  The program speaks the desktop&apos;s language where it has a translation
  (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, the first one set); for example
  LANGUAGE=de %1 starts it in German, LANGUAGE=zh_CN %1 in Simplified
  Chinese, LANG=C %1 in English.
</source>
        <extracomment>The last lines of --help; %1 is the command&apos;s name. Keep each line within 80 columns</extracomment>
        <translation>
語言：
  程式使用桌面的語言（只要有該語言的翻譯）；語言取自 LANGUAGE、LC_ALL、
  LC_MESSAGES、LANG 中第一個已設定的變數。例如 LANGUAGE=de %1 以德語啟動，
  LANGUAGE=zh_CN %1 以簡體中文啟動，LANG=C %1 以英語啟動。
</translation>
    </message>
    <message>
        <source>For this run, count the year of birth of the house reading from the Start of Spring (about 4 February), as the View menu&apos;s option does; the option itself stays as it is.</source>
        <translation>本次執行中，房屋解讀從立春（約 2 月 4 日）起算出生年，與「檢視」選單中的選項相同；該選項本身保持不變。</translation>
    </message>
    <message>
        <source>For this run, count the year of birth of the house reading as the calendar has it; the View menu&apos;s option stays as it is.</source>
        <translation>本次執行中，房屋解讀按公曆年份計算出生年；「檢視」選單中的選項保持不變。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>顯示此說明並結束。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>顯示版本並結束。</translation>
    </message>
    <message>
        <source>%1; see &apos;%2 --help&apos;</source>
        <extracomment>%1 is what was refused, %2 the command&apos;s name</extracomment>
        <translation>%1；參見「%2 --help」</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as typed</extracomment>
        <translation>未知選項「%1」</translation>
    </message>
    <message>
        <source>no such folder: %1</source>
        <extracomment>%1 is the folder in quotes</extracomment>
        <translation>沒有這個資料夾：%1</translation>
    </message>
    <message>
        <source>cannot use the folder %1: %2</source>
        <extracomment>%1 is the folder in quotes, %2 the system&apos;s reason</extracomment>
        <translation>無法使用資料夾 %1：%2</translation>
    </message>
    <message>
        <source>not a folder: %1</source>
        <extracomment>%1 is the path in quotes</extracomment>
        <translation>不是資料夾：%1</translation>
    </message>
    <message>
        <source>the current folder has been deleted</source>
        <extracomment>%1 is the folder in quotes</extracomment>
        <translation>目前資料夾已被刪除</translation>
    </message>
    <message>
        <source>the folder %1 has been deleted</source>
        <translation>資料夾 %1 已被刪除</translation>
    </message>
    <message>
        <source>not a folder, nor a file named %1: %2</source>
        <extracomment>%1 is the profile file&apos;s name, %2 the argument in quotes</extracomment>
        <translation>既不是資料夾，也不是名為 %1 的檔案：%2</translation>
    </message>
    <message>
        <source>more than one folder given</source>
        <translation>給出了多個資料夾</translation>
    </message>
    <message>
        <source>--user-data and a folder exclude each other</source>
        <translation>--user-data 和資料夾不能同時給出</translation>
    </message>
    <message>
        <source>--solar-year and --calendar-year exclude each other</source>
        <translation>--solar-year 和 --calendar-year 不能同時使用</translation>
    </message>
    <message>
        <source>--household needs --export-pdf</source>
        <translation>--household 需要 --export-pdf</translation>
    </message>
    <message>
        <source>--profile needs --export-pdf</source>
        <translation>--profile 需要 --export-pdf</translation>
    </message>
    <message>
        <source>--export-pdf needs a file name</source>
        <translation>--export-pdf 需要一個檔名</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <extracomment>%1 says why</extracomment>
        <translation>無法開啟視窗：%1</translation>
    </message>
    <message>
        <source>no profile &apos;%1&apos;</source>
        <extracomment>%1 is the text given to --profile</extracomment>
        <translation>沒有個人資料「%1」</translation>
    </message>
    <message>
        <source>%1 profiles are named &apos;%2&apos;: %3; give the list text of one</source>
        <extracomment>%1 is the number of profiles, %2 their name, %3 their list texts, each in quotes</extracomment>
        <translation>有 %1 筆個人資料名為「%2」：%3；請給出其中一筆的清單文字</translation>
    </message>
    <message>
        <source>pages of %1 of %2 profiles counted</source>
        <extracomment>%1 profiles of %2 have their pages counted</extracomment>
        <translation>已計算 %1 / %2 筆個人資料的頁數</translation>
    </message>
    <message>
        <source>%1 of %2 profiles written</source>
        <extracomment>%1 profiles of %2 have been written</extracomment>
        <translation>已寫出 %1 / %2 筆個人資料</translation>
    </message>
    <message>
        <source>--household needs %1 to %2 profiles, each named by a --profile</source>
        <extracomment>%1 and %2 are the fewest and the most members of a household</extracomment>
        <translation>--household 需要 %1 到 %2 筆個人資料，每筆由一個 --profile 指定</translation>
    </message>
    <message>
        <source>%1 is the profile file itself</source>
        <extracomment>%1 is the file in quotes</extracomment>
        <translation>%1 就是個人資料檔本身</translation>
    </message>
    <message>
        <source>cannot read %1: no such file</source>
        <extracomment>%1 is the file in quotes</extracomment>
        <translation>無法讀取 %1：沒有這個檔案</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the file in quotes, %2 why
----------
%1 is a file in quotes, %2 the system&apos;s reason</extracomment>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>%1 is damaged; %2 profiles could be read from it, and the file is left as it is</source>
        <extracomment>%1 is the file in quotes, %2 the number of profiles read</extracomment>
        <translation>%1 已損壞；只能從中讀出 %2 筆個人資料，該檔案保持原樣</translation>
    </message>
    <message>
        <source>cannot write the PDF to standard output: %1</source>
        <extracomment>%1 says why</extracomment>
        <translation>無法將 PDF 寫到標準輸出：%1</translation>
    </message>
    <message>
        <source>cannot open a window: %1; %2</source>
        <extracomment>%1 is Qt&apos;s reason, %2 what to check</extracomment>
        <translation>無法開啟視窗：%1；%2</translation>
    </message>
    <message>
        <source>With --export-pdf: only the profile whose list text is TEXT, or else the one profile whose name is TEXT, in either case and with or without accents (e for é and É, ss for ß); a name that several profiles share is refused. May be given more than once.</source>
        <translation>與 --export-pdf 一起使用：只寫出清單文字為 TEXT 的個人資料，否則寫出姓名為 TEXT 的唯一個人資料，不區分大小寫，有無重音符號皆可（e 即 é 和 É，ss 即 ß）；多筆個人資料共用的姓名會被拒絕。可以多次給出。</translation>
    </message>
    <message>
        <source>Print the list text of every profile in %1, one a line, in the list&apos;s order, and end, without a window.</source>
        <translation>依清單順序逐行輸出 %1 中每個個人資料的清單文字，然後結束，不開啟視窗。</translation>
    </message>
    <message>
        <source>
Exit status:
  0  the window was closed, --help or --version was shown, the window
     already open on the file came forward, or an export wrote its file
  1  no window could be opened (no display), the data folder could not be
     made, the window already open did not answer, a signal ended the
     program with changes that could not be saved, an export or --list
     could not read the profile file, or an export could not write FILE
  2  an option or the folder was refused
</source>
        <extracomment>The end of --help; keep each line within 80 columns</extracomment>
        <translation>
結束狀態：
  0  視窗已關閉，已顯示 --help 或 --version，已在該檔案上開啟的視窗
     已被帶到前面，或匯出已寫出其檔案
  1  無法開啟視窗（沒有顯示器），無法建立資料資料夾，已開啟的視窗
     沒有回應，訊號結束了程式而變更無法儲存，匯出或 --list 無法讀取
     個人資料檔，或匯出無法寫入 FILE
  2  某個選項或資料夾被拒絕
</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [folder]
       %1 --export-pdf FILE [--profile TEXT]... [--solar-year|--calendar-year] [folder]
       %1 --export-pdf FILE --household --profile TEXT --profile TEXT...
                [--solar-year|--calendar-year] [folder]
       %1 --list [folder]
</source>
        <extracomment>The usage lines of --help; %1 is the command&apos;s name. Translate only &quot;Usage:&quot;, and align the lines below it under the command</extracomment>
        <translation>用法：%1 [options] [folder]
      %1 --export-pdf FILE [--profile TEXT]... [--solar-year|--calendar-year] [folder]
      %1 --export-pdf FILE --household --profile TEXT --profile TEXT...
               [--solar-year|--calendar-year] [folder]
      %1 --list [folder]
</translation>
    </message>
    <message>
        <source>--list and --export-pdf exclude each other</source>
        <translation>--list 與 --export-pdf 不能同時使用</translation>
    </message>
    <message>
        <source>no profile &apos;%1&apos;; the closest: %2</source>
        <extracomment>A --profile text that names no profile. %1 is that text; %2 the list texts of up to three profiles whose names come closest, each in quotes, the closest first.</extracomment>
        <translation>沒有個人資料「%1」；最接近的是：%2</translation>
    </message>
    <message>
        <source>With --export-pdf: write the reading of the home named NAME, kept beside %1, for each profile (or each that --profile names), or with --household for the household.</source>
        <translation>與 --export-pdf 一起使用：為每個個人資料（或 --profile 指定的每個個人資料）寫出儲存在 %1 旁、名為 NAME 的住宅的解讀；與 --household 一起時寫出家庭的解讀。</translation>
    </message>
    <message>
        <source>With --export-pdf: the reading of a home stored nowhere, whose main door faces DEGREES (0 up to 360, one decimal), as a compass reads it standing inside the door.</source>
        <translation>與 --export-pdf 一起使用：不儲存的住宅的解讀，其大門朝向 DEGREES 度（0 至小於 360，一位小數），即站在門內用羅盤讀出的度數。</translation>
    </message>
    <message>
        <source>With --facing: draw the chart over the floor plan FILE (PNG, JPEG or the first page of a PDF), which is only read.</source>
        <translation>與 --facing 一起使用：把方位圖畫在平面圖 FILE（PNG、JPEG 或 PDF 的第一頁）上，該檔案只被讀取。</translation>
    </message>
    <message>
        <source>With --plan: the side of the plan whose wall holds the main door: top, right, bottom (the default) or left.</source>
        <translation>與 --plan 一起使用：大門所在牆位於平面圖的哪一邊：top（上）、right（右）、bottom（下，預設）或 left（左）。</translation>
    </message>
    <message>
        <source>       %1 --export-pdf FILE --home NAME [--profile TEXT]... [--household] [folder]
       %1 --export-pdf FILE --facing DEGREES [--plan FILE [--plan-door SIDE]]
                [--profile TEXT]... [--household] [folder]
</source>
        <extracomment>The usage lines of --help for a home&apos;s reading; %1 is the command&apos;s name. Align them under the command of the lines above</extracomment>
        <translation>       %1 --export-pdf FILE --home NAME [--profile TEXT]... [--household] [folder]
       %1 --export-pdf FILE --facing DEGREES [--plan FILE [--plan-door SIDE]]
                [--profile TEXT]... [--household] [folder]
</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 and %2 are options</extracomment>
        <translation>%1 需要 %2</translation>
    </message>
    <message>
        <source>%1 and %2 exclude each other</source>
        <extracomment>%1 and %2 are options</extracomment>
        <translation>%1 與 %2 互相排斥</translation>
    </message>
    <message>
        <source>the bearing &apos;%1&apos; is not a number of degrees from 0 up to (not including) 360 with one decimal at most</source>
        <extracomment>%1 is the value given to --facing.</extracomment>
        <translation>方位「%1」不是 0 至小於 360、最多一位小數的度數</translation>
    </message>
    <message>
        <source>--plan-door takes top, right, bottom or left, not &apos;%1&apos;</source>
        <extracomment>top, right, bottom and left are the option&apos;s values, not to be translated.</extracomment>
        <translation>--plan-door 只接受 top、right、bottom 或 left，而不是「%1」</translation>
    </message>
    <message>
        <source>%1 is the homes file itself</source>
        <extracomment>%1 is the file in quotes</extracomment>
        <translation>%1 就是住宅檔案本身</translation>
    </message>
    <message>
        <source>%1 is damaged, or not a homes file; it is left as it is</source>
        <extracomment>%1 is the homes file in quotes</extracomment>
        <translation>%1 已損壞或不是住宅檔案；保持原樣</translation>
    </message>
    <message>
        <source>no home &apos;%1&apos; in %2</source>
        <extracomment>%1 is the name given to --home, %2 the homes file in quotes</extracomment>
        <translation>%2 中沒有住宅「%1」</translation>
    </message>
</context>
<context>
    <name>CreateProfileDialog</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>出生日</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>出生月</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>出生年</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>Birthdate:</source>
        <translation>出生日期：</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create a New Profile</source>
        <translation>新增個人資料</translation>
    </message>
</context>
<context>
    <name>DataErrorBox</name>
    <message>
        <source>Data error</source>
        <translation>資料錯誤</translation>
    </message>
</context>
<context>
    <name>Date</name>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>How a birth date is written: d the day, M the month&apos;s number, MMM and MMMM its name, short and long, yyyy the year; text in single quotes stays as it is (e.g. d. MMMM yyyy, or yyyy年M月d日).</extracomment>
        <translation>yyyy年M月d日</translation>
    </message>
</context>
<context>
    <name>Direction</name>
    <message>
        <source>North West</source>
        <translation>西北</translation>
    </message>
    <message>
        <source>North</source>
        <translation>北</translation>
    </message>
    <message>
        <source>North East</source>
        <translation>東北</translation>
    </message>
    <message>
        <source>West</source>
        <translation>西</translation>
    </message>
    <message>
        <source>East</source>
        <translation>東</translation>
    </message>
    <message>
        <source>South West</source>
        <translation>西南</translation>
    </message>
    <message>
        <source>South</source>
        <translation>南</translation>
    </message>
    <message>
        <source>South East</source>
        <translation>東南</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>could not connect to Wayland display %1 (no socket %2); %3</source>
        <extracomment>%1 is the Wayland display&apos;s name, %2 the socket&apos;s path, %3 what to check</extracomment>
        <translation>無法連線到 Wayland 顯示 %1（沒有通訊端 %2）；%3</translation>
    </message>
    <message>
        <source>no display; neither DISPLAY nor WAYLAND_DISPLAY is set (start it from a desktop session, or over ssh -X)</source>
        <translation>沒有顯示器；DISPLAY 和 WAYLAND_DISPLAY 都未設定（請在桌面工作階段中或透過 ssh -X 啟動）</translation>
    </message>
    <message>
        <source>no display; the platform &quot;%1&quot; needs %2, which is not set</source>
        <extracomment>%1 is the platform asked for, %2 the variable it needs</extracomment>
        <translation>沒有顯示器；平台「%1」需要 %2，但它未設定</translation>
    </message>
    <message>
        <source>no display; the platform &quot;%1&quot; needs %2 or %3, and neither is set</source>
        <extracomment>%1 is the platform asked for, %2 and %3 the variables it needs</extracomment>
        <translation>沒有顯示器；平台「%1」需要 %2 或 %3，但兩者都未設定</translation>
    </message>
    <message>
        <source>check DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM</source>
        <translation>請檢查 DISPLAY、WAYLAND_DISPLAY 和 QT_QPA_PLATFORM</translation>
    </message>
</context>
<context>
    <name>Elements</name>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火</translation>
    </message>
</context>
<context>
    <name>ExportReadings</name>
    <message>
        <source>Export Readings as PDF</source>
        <translation>將解讀匯出為 PDF</translation>
    </message>
    <message>
        <source>Write both readings of:</source>
        <translation>寫出以下個人資料的兩種解讀：</translation>
    </message>
    <message>
        <source>every profile, %1 in all</source>
        <extracomment>%1 is the number of profiles</extracomment>
        <translation>所有個人資料，共 %1 筆</translation>
    </message>
    <message>
        <source>the selected profile, %1</source>
        <extracomment>%1 is the profile&apos;s list text: name, gender, birth date</extracomment>
        <translation>所選個人資料：%1</translation>
    </message>
    <message>
        <source>Readings.pdf</source>
        <extracomment>A file name</extracomment>
        <translation>解讀.pdf</translation>
    </message>
    <message>
        <source>%1 - Readings.pdf</source>
        <extracomment>A file name; %1 is a profile&apos;s name or the folder&apos;s</extracomment>
        <translation>%1 - 解讀.pdf</translation>
    </message>
    <message>
        <source>The readings were written to %1</source>
        <extracomment>%1 is the PDF file&apos;s path</extracomment>
        <translation>解讀已寫入 %1</translation>
    </message>
    <message>
        <source>There are no profiles to export.</source>
        <translation>沒有可匯出的個人資料。</translation>
    </message>
    <message>
        <source>Writing the readings…</source>
        <translation>正在寫出解讀…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ExportSummary</name>
    <message>
        <source>Profile</source>
        <extracomment>The summary page&apos;s column of each profile&apos;s list text.</extracomment>
        <translation>個人資料</translation>
    </message>
    <message>
        <source>Kua and group</source>
        <extracomment>The column of each profile&apos;s trigram, kua, group and element.</extracomment>
        <translation>命卦與東西四命</translation>
    </message>
    <message>
        <source>Good directions</source>
        <extracomment>The column of each profile&apos;s four good directions.</extracomment>
        <translation>吉方</translation>
    </message>
    <message>
        <source>Readings</source>
        <extracomment>The column of the page where each profile&apos;s readings start.</extracomment>
        <translation>解讀</translation>
    </message>
    <message>
        <source>Page %1</source>
        <extracomment>Where a profile&apos;s readings start in the PDF; %1 is the page number.</extracomment>
        <translation>第 %1 頁</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot save %1: %2</source>
        <extracomment>%1 is a file&apos;s full path, %2 why it failed, as &quot;the file is read-only&quot;; so in each below</extracomment>
        <translation>無法儲存 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>Cannot check %1: %2</source>
        <translation>無法檢查 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>Cannot follow the link %1: %2</source>
        <translation>無法追蹤連結 %1：%2</translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2</source>
        <translation>無法開啟目錄 %1：%2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>無法為 %1 建立暫存檔：%2</translation>
    </message>
    <message>
        <source>Cannot set the mode of the temporary file for %1: %2</source>
        <translation>無法設定 %1 的暫存檔的權限：%2</translation>
    </message>
    <message>
        <source>Cannot write the temporary file for %1: %2</source>
        <translation>無法寫入 %1 的暫存檔：%2</translation>
    </message>
    <message>
        <source>Cannot flush the temporary file for %1: %2</source>
        <translation>無法將 %1 的暫存檔寫入磁碟：%2</translation>
    </message>
    <message>
        <source>Cannot name the temporary file for %1: %2</source>
        <translation>無法為 %1 的暫存檔命名：%2</translation>
    </message>
    <message>
        <source>Cannot close the temporary file for %1: %2</source>
        <translation>無法關閉 %1 的暫存檔：%2</translation>
    </message>
    <message>
        <source>Cannot rename the temporary file to %1: %2</source>
        <translation>無法將暫存檔重新命名為 %1：%2</translation>
    </message>
    <message>
        <source>Cannot create files in %1: %2</source>
        <translation>無法在 %1 中建立檔案：%2</translation>
    </message>
    <message>
        <source>Cannot flush the directory %1: %2</source>
        <translation>無法將目錄 %1 寫入磁碟：%2</translation>
    </message>
    <message>
        <source>Cannot create the backup copy of %1: %2</source>
        <translation>無法建立 %1 的備份副本：%2</translation>
    </message>
    <message>
        <source>Cannot set the mode of the backup copy of %1: %2</source>
        <translation>無法設定 %1 的備份副本的權限：%2</translation>
    </message>
    <message>
        <source>Cannot write the backup copy of %1: %2</source>
        <translation>無法寫入 %1 的備份副本：%2</translation>
    </message>
    <message>
        <source>Cannot flush the backup copy of %1: %2</source>
        <translation>無法將 %1 的備份副本寫入磁碟：%2</translation>
    </message>
    <message>
        <source>Cannot close the backup copy of %1: %2</source>
        <translation>無法關閉 %1 的備份副本：%2</translation>
    </message>
    <message>
        <source>Cannot create the backup %1: %2</source>
        <translation>無法建立備份 %1：%2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>無法鎖定 %1：%2</translation>
    </message>
    <message>
        <source>Cannot use %1: %2</source>
        <translation>無法使用 %1：%2</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <extracomment>Why a file cannot be used, after &quot;Cannot save FILE: &quot;; so in each below</extracomment>
        <translation>該檔案為唯讀</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是一般檔案</translation>
    </message>
    <message>
        <source>it is a link that another user made</source>
        <translation>它是另一位使用者建立的連結</translation>
    </message>
    <message>
        <source>it is the profile file itself</source>
        <translation>它就是個人資料檔本身</translation>
    </message>
    <message>
        <source>another window holds it</source>
        <translation>另一個視窗正在使用它</translation>
    </message>
    <message>
        <source>it leads through %1, a link that another user made</source>
        <extracomment>%1 is the full path of a link on the way to the file</extracomment>
        <translation>路徑經過 %1，那是另一位使用者建立的連結</translation>
    </message>
    <message>
        <source>it is not a PDF, and a PDF replaces only a PDF</source>
        <translation>它不是 PDF，而 PDF 只能取代 PDF</translation>
    </message>
    <message>
        <source>it is one of the program&apos;s own files</source>
        <translation>它是本程式自己的檔案之一</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is not followed here</source>
        <translation>它是符號連結，此處不追蹤符號連結</translation>
    </message>
</context>
<context>
    <name>GenerateReport1Dialog</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳情</translation>
    </message>
    <message>
        <source>Finding your Suitable House</source>
        <translation>尋找適合你的房屋</translation>
    </message>
</context>
<context>
    <name>GenerateReport2Dialog</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳情</translation>
    </message>
    <message>
        <source>Your Numerology Reading</source>
        <translation>你的數字命理解讀</translation>
    </message>
</context>
<context>
    <name>Group</name>
    <message>
        <source>East</source>
        <translation>東</translation>
    </message>
    <message>
        <source>West</source>
        <translation>西</translation>
    </message>
</context>
<context>
    <name>HomeReading</name>
    <message>
        <source>The house faces %1 and sits %2: a %3 (%4) house of the %5 group.</source>
        <extracomment>%1 the facing direction, %2 the sitting direction, %3 and %4 the house&apos;s trigram and number, %5 its group (East or West).</extracomment>
        <translation>房屋朝%1，坐%2：%3宅（%4），屬%5四宅。</translation>
    </message>
    <message>
        <source>The bearing is within 3 degrees of %1: facing %1, the house would sit %2, a %3 (%4) house of the %5 group.</source>
        <extracomment>%1 is the neighbouring facing direction; %2 the sitting direction of such a house; %3 and %4 its trigram and number; %5 its group.</extracomment>
        <translation>方位距%1不到 3 度：若朝%1，房屋則坐%2，為%3宅（%4），屬%5四宅。</translation>
    </message>
    <message>
        <source>%1: no chart (kua %2), so no group.</source>
        <translation>%1：無命盤（命卦 %2），故無所屬。</translation>
    </message>
    <message>
        <source>%1: %2 group, as the house.</source>
        <translation>%1：%2四命，與房屋相同。</translation>
    </message>
    <message>
        <source>%1: %2 group; the house is of the %3 group.</source>
        <translation>%1：%2四命；房屋屬%3四宅。</translation>
    </message>
    <message>
        <source>The main door faces %1: %2, %3.</source>
        <extracomment>%1 is a direction, %2 the reader&apos;s sector there, %3 &quot;good&quot; or &quot;bad&quot;.</extracomment>
        <translation>大門朝%1：%2，%3。</translation>
    </message>
    <message>
        <source>House: %1</source>
        <translation>宅：%1</translation>
    </message>
    <message>
        <source>%1: the house&apos;s %2 sector.</source>
        <translation>%1：房屋的%2方。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1: the house&apos;s %2 sector; for %3, %4, %5.</source>
        <extracomment>%1 a direction, %2 the house&apos;s sector there, %3 a person&apos;s name, %4 and %5 that person&apos;s sector there and &quot;good&quot; or &quot;bad&quot;.</extracomment>
        <translation>%1：房屋的%2方；對%3而言為%4，%5。</translation>
    </message>
    <message>
        <source>good for %1 of %2</source>
        <translation>對 %2 人中的 %1 人吉</translation>
    </message>
    <message>
        <source>%1: the house&apos;s %2 sector; good for %3 of %4 members.</source>
        <translation>%1：房屋的%2方；對 %4 名成員中的 %3 名為吉。</translation>
    </message>
    <message>
        <source>Home Reading</source>
        <translation>住宅解讀</translation>
    </message>
    <message>
        <source>Main door facing %1 degrees (magnetic)</source>
        <extracomment>%1 a compass bearing in degrees such as 45.5.</extracomment>
        <translation>大門朝向 %1 度（磁北）</translation>
    </message>
    <message>
        <source>Home Reading: %1</source>
        <translation>住宅解讀：%1</translation>
    </message>
    <message>
        <source>%1: main door facing %2 degrees (magnetic)</source>
        <extracomment>%1 a home&apos;s name, %2 a compass bearing in degrees such as 45.5.</extracomment>
        <translation>%1：大門朝向 %2 度（磁北）</translation>
    </message>
</context>
<context>
    <name>Household</name>
    <message>
        <source>Tick the profiles of the household, %1 to %2:</source>
        <extracomment>Over the list of profiles: %1 and %2 the fewest and the most members.</extracomment>
        <translation>勾選家庭成員的個人資料，%1 至 %2 個：</translation>
    </message>
    <message>
        <source>A household has at most %1 members.</source>
        <extracomment>%1 the most members a household may have.</extracomment>
        <translation>一個家庭最多有 %1 名成員。</translation>
    </message>
    <message>
        <source>ticked</source>
        <extracomment>What a screen reader says of a profile in the list to tick.</extracomment>
        <translation>已勾選</translation>
    </message>
    <message>
        <source>not ticked</source>
        <translation>未勾選</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label and what follows it: %1 a member or a title, %2 what is said of it.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>no chart (kua 0)</source>
        <translation>無命盤（命卦 0）</translation>
    </message>
    <message>
        <source>no chart</source>
        <translation>無命盤</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A member&apos;s sector in a direction: %1 the sector, %2 good or bad.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Where no direction is meant.</extracomment>
        <translation>無</translation>
    </message>
    <message>
        <source>Good for everyone: %1</source>
        <extracomment>%1 a list of directions, or &quot;none&quot;.</extracomment>
        <translation>對所有人都好：%1</translation>
    </message>
    <message>
        <source>Good for %1 of %2: %3</source>
        <extracomment>%1 how many members a direction is good for, %2 how many have a chart, %3 the directions.</extracomment>
        <translation>對 %2 人中的 %1 人好：%3</translation>
    </message>
    <message>
        <source>The same good directions (%1): %2.</source>
        <extracomment>%1 four good directions, %2 the members for whom they are the good ones.</extracomment>
        <translation>相同的吉方（%1）：%2。</translation>
    </message>
    <message>
        <source>A mixed household: not every member has the same good directions.</source>
        <translation>混合家庭：並非每位成員的吉方都相同。</translation>
    </message>
    <message>
        <source>Main door: no member has a chart.</source>
        <translation>大門：沒有成員有命盤。</translation>
    </message>
    <message>
        <source>No chart (kua 0), so left out of the counts: %1.</source>
        <extracomment>%1 the members without a chart.</extracomment>
        <translation>無命盤（命卦 0），因此不計入統計：%1。</translation>
    </message>
    <message>
        <source>Main door: facing %1, good for everyone (%2).</source>
        <extracomment>%1 a direction, %2 each member&apos;s sector there.</extracomment>
        <translation>大門：朝%1，對所有人都好（%2）。</translation>
    </message>
    <message>
        <source>Also good for everyone: %1.</source>
        <extracomment>%1 the other directions for the main door.</extracomment>
        <translation>同樣對所有人都好：%1。</translation>
    </message>
    <message>
        <source>Main door: no direction is good for everyone; facing %1 is good for the most members (%2 of %3), bad for %4.</source>
        <extracomment>%1 a direction, %2 how many members it is good for, %3 how many have a chart, %4 the members it is bad for.</extracomment>
        <translation>大門：沒有對所有人都好的方位；朝%1對最多的成員好（%3 人中的 %2 人），對%4不好。</translation>
    </message>
    <message>
        <source>Bedroom for %1: %2.</source>
        <extracomment>%1 a member, %2 the directions good for them, best first.</extracomment>
        <translation>%1的臥室：%2。</translation>
    </message>
    <message>
        <source>Bedroom shared by %1 and %2: %3.</source>
        <extracomment>%1 and %2 two members, %3 the directions good for both, each with their sectors.</extracomment>
        <translation>%1和%2合用的臥室：%3。</translation>
    </message>
    <message>
        <source>Bedroom shared by %1 and %2: no direction is good for both.</source>
        <extracomment>%1 and %2 two members of different groups.</extracomment>
        <translation>%1和%2合用的臥室：沒有對兩人都好的方位。</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>A member&apos;s sector in a direction: %1 the sector, %2 the member.</extracomment>
        <translation>%2：%1</translation>
    </message>
</context>
<context>
    <name>HouseholdDialogs</name>
    <message>
        <source>Household Reading</source>
        <translation>家庭解讀</translation>
    </message>
</context>
<context>
    <name>HouseholdPickerDialog</name>
    <message>
        <source>Members</source>
        <translation>成員</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Sharing a bedroom:</source>
        <translation>合用臥室：</translation>
    </message>
</context>
<context>
    <name>HouseholdReportDialog</name>
    <message>
        <source>Directions</source>
        <translation>方位</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳情</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language (de, es, zh_CN, zh_TW): its dates and numbers follow it.</extracomment>
        <translation>zh_TW</translation>
    </message>
</context>
<context>
    <name>ListText</name>
    <message>
        <source>Male</source>
        <extracomment>A gender, as a profile&apos;s line in the list names it.</extracomment>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A profile&apos;s line in the list: %1 the name, %2 the gender, %3 the birth date.</extracomment>
        <translation>%1，%2，%3</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>Export Readings as PDF…</source>
        <translation>將解讀匯出為 PDF…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>&amp;Profile</source>
        <translation>個人資料(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Create Profile</source>
        <translation>新增個人資料(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Edit Profile</source>
        <translation>編輯個人資料(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>刪除個人資料(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>解讀</translation>
    </message>
    <message>
        <source>Finding your &amp;Suitable Home or Office</source>
        <translation>尋找適合你的住宅或辦公室(&amp;S)</translation>
    </message>
    <message>
        <source>Your &amp;Numerology Reading</source>
        <translation>你的數字命理解讀(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Household Reading…</source>
        <translation>家庭解讀(&amp;H)…</translation>
    </message>
    <message>
        <source>Count Years from the &amp;Start of Spring</source>
        <translation>從立春起算年份(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Tessivar...</source>
        <translation>關於 Tessivar(&amp;A)...</translation>
    </message>
    <message>
        <source>Home &amp;Reading…</source>
        <translation>住宅解讀(&amp;R)…</translation>
    </message>
</context>
<context>
    <name>PaperTexts</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A heading and what it names: %1 a direction or a reading&apos;s title, %2 the sector or the profile.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Good directions: %1</source>
        <extracomment>%1 a list of directions, each with its sector, as &quot;North (Excellent), East (Health)&quot;.</extracomment>
        <translation>吉方：%1</translation>
    </message>
    <message>
        <source>Bad directions: %1</source>
        <extracomment>%1 a list of directions, each with its sector, as &quot;North West (Irritation), West (Disaster)&quot;.</extracomment>
        <translation>凶方：%1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A direction and its sector: %1 the direction, %2 the sector.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>good</source>
        <extracomment>Under a sector&apos;s name in a printed chart cell.</extracomment>
        <translation>吉</translation>
    </message>
    <message>
        <source>bad</source>
        <translation>凶</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The foot of a page: %1 its number, %2 the number of pages.</extracomment>
        <translation>第 %1 頁，共 %2 頁</translation>
    </message>
    <message>
        <source>Readings of %1</source>
        <extracomment>A PDF&apos;s title: %1 the profile&apos;s line in the list.</extracomment>
        <translation>%1的解讀</translation>
    </message>
    <message>
        <source>Readings of %1 profiles</source>
        <extracomment>A PDF&apos;s title: %1 how many profiles it holds (two or more).</extracomment>
        <translation>%1 份個人資料的解讀</translation>
    </message>
</context>
<context>
    <name>Placement</name>
    <message>
        <source>Main door</source>
        <translation>大門</translation>
    </message>
    <message>
        <source>Bed and bedroom</source>
        <translation>床和臥室</translation>
    </message>
    <message>
        <source>Desk</source>
        <translation>書桌</translation>
    </message>
    <message>
        <source>Dining table</source>
        <translation>餐桌</translation>
    </message>
    <message>
        <source>Altar</source>
        <translation>神檯</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>廚房</translation>
    </message>
    <message>
        <source>The sector texts name a good sector and a bad one for the kitchen; both are given, the good one first.</source>
        <translation>各方位的說明把廚房同時歸於一個吉方和一個凶方；兩者都列在這裡，吉方在前。</translation>
    </message>
    <message>
        <source>Storeroom and toilet</source>
        <translation>儲藏室和廁所</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A direction (%1) and what it holds (%2), e.g. &quot;North East (Prosperity)&quot;.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An item (%1) and the directions that suit it (%2).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>What goes where:</source>
        <translation>各物宜放何處：</translation>
    </message>
    <message>
        <source>%1: East group, element %2</source>
        <extracomment>The trigram and kua (%1, e.g. &quot;Kan (1)&quot;) and the kua&apos;s element (%2).</extracomment>
        <translation>%1：東四命，五行屬%2</translation>
    </message>
    <message>
        <source>%1: West group, element %2</source>
        <extracomment>The trigram and kua (%1, e.g. &quot;Kun (2)&quot;) and the kua&apos;s element (%2).</extracomment>
        <translation>%1：西四命，五行屬%2</translation>
    </message>
</context>
<context>
    <name>PlanChart</name>
    <message>
        <source>N</source>
        <extracomment>The letter by the North arrow over a plan.</extracomment>
        <translation>北</translation>
    </message>
</context>
<context>
    <name>PlanImage</name>
    <message>
        <source>The plan %1 could not be read: it is no PNG or JPEG picture and no PDF.</source>
        <extracomment>%1 is the plan&apos;s file name.</extracomment>
        <translation>無法讀取平面圖 %1：它既不是 PNG 或 JPEG 圖片，也不是 PDF。</translation>
    </message>
    <message>
        <source>The plan %1 could not be read: %2</source>
        <extracomment>%1 is the plan&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>無法讀取平面圖 %1：%2</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Centre: your kua</source>
        <translation>中宮：你的命卦</translation>
    </message>
</context>
<context>
    <name>ReadingOutput</name>
    <message>
        <source>Save as PDF</source>
        <translation>另存為 PDF</translation>
    </message>
    <message>
        <source>%1 - %2.pdf</source>
        <extracomment>A file name; %1 is whose reading it is (a name, or the household), %2 the reading&apos;s title</extracomment>
        <translation>%1 - %2.pdf</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 檔案 (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF could not be written: %1</source>
        <extracomment>%1 says which file could not be written and why</extracomment>
        <translation>無法寫出 PDF：%1</translation>
    </message>
    <message>
        <source>The PDF&apos;s folder could not be kept in %1; it holds until %2 ends.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the program&apos;s name</extracomment>
        <translation>無法將 PDF 所在的資料夾保存在 %1 中；它在 %2 結束前有效。</translation>
    </message>
</context>
<context>
    <name>ReportControls</name>
    <message>
        <source>Print…</source>
        <translation>列印…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>另存為 PDF…</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存為 PDF</translation>
    </message>
</context>
<context>
    <name>ReportPainting</name>
    <message>
        <source>Profile:</source>
        <translation>個人資料：</translation>
    </message>
    <message>
        <source>Household:</source>
        <translation>家庭：</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <extracomment>A reading&apos;s heading on paper; %1 is the profile&apos;s list text (name, gender, birth date).</extracomment>
        <translation>個人資料：%1</translation>
    </message>
    <message>
        <source>Household: %1</source>
        <extracomment>A household reading&apos;s heading on paper; %1 is the members&apos; names.</extracomment>
        <translation>家庭：%1</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A list: %1 the items before, %2 the next one.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s caption: %1 the trigram, %2 the kua number.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Kua and trigram: %1</source>
        <extracomment>%1 the trigram and the kua number, as &quot;Kan (1)&quot;.</extracomment>
        <translation>命卦與卦象：%1</translation>
    </message>
    <message>
        <source>Talent Number: %1</source>
        <translation>天賦數：%1</translation>
    </message>
    <message>
        <source>Life Number: %1</source>
        <translation>生命數：%1</translation>
    </message>
    <message>
        <source>Reduced once more, as numerology usually counts, %1 gives %2: %3</source>
        <extracomment>%1 the Life Number, %2 what one more reduction makes of it, %3 that number&apos;s trait.</extracomment>
        <translation>按數字命理學的通常算法再化簡一次，%1 得 %2：%3</translation>
    </message>
    <message>
        <source>This is your %1 sector.</source>
        <extracomment>The first line of a sector&apos;s text: %1 the sector&apos;s name, e.g. Prosperity; %2 its classical name in pinyin, e.g. Sheng Qi, which a translation may give beside it.</extracomment>
        <translation>這是你的%1方位。</translation>
    </message>
    <message>
        <source>Suitable for:-.</source>
        <translation>適合：</translation>
    </message>
    <message>
        <source>---------------</source>
        <extracomment>A line of dashes that underlines &quot;Suitable for:-.&quot; above it; as long as that line.</extracomment>
        <translation>------</translation>
    </message>
    <message>
        <source>You belong to the %1 kua group.</source>
        <extracomment>%1 the trigram and the kua number, as &quot;Kan (1)&quot;.</extracomment>
        <translation>你屬於%1命卦。</translation>
    </message>
    <message>
        <source>Your most suitable house is a house with the main door facing %1.</source>
        <extracomment>%1 a direction, e.g. North West.</extracomment>
        <translation>最適合你的房屋是大門朝向%1的房屋。</translation>
    </message>
    <message>
        <source>Your most suitable house is a house with the main door facing </source>
        <extracomment>The same sentence where the chart has no direction to name; it ends as it stands.</extracomment>
        <translation>最適合你的房屋是大門朝向</translation>
    </message>
    <message>
        <source>Good Sector! The best location.</source>
        <translation>吉位！最佳方位。</translation>
    </message>
    <message>
        <source>This sector represents money luck and promotions.</source>
        <translation>此方位代表財運和升遷。</translation>
    </message>
    <message>
        <source>Bedroom, Main Door, Kitchen, beds, working desk.</source>
        <translation>臥室、大門、廚房、床、書桌。</translation>
    </message>
    <message>
        <source>Good Sector!</source>
        <translation>吉位！</translation>
    </message>
    <message>
        <source>This sector is ideal situation for speedy recovery.</source>
        <translation>此方位最利於迅速康復。</translation>
    </message>
    <message>
        <source>Beds, Doors, Master Bedroom and the dining table.</source>
        <translation>床、門、主臥室和餐桌。</translation>
    </message>
    <message>
        <source>Very Good Sector! The Prime Location</source>
        <translation>大吉之位！首選方位。</translation>
    </message>
    <message>
        <source>This sector is ideal for vitality.</source>
        <translation>此方位最利於活力。</translation>
    </message>
    <message>
        <source>Front Door. beds and religious altars.</source>
        <translation>前門、床和神檯。</translation>
    </message>
    <message>
        <source>Bad Sector!</source>
        <translation>凶位！</translation>
    </message>
    <message>
        <source>This sector is would represent Quarrels, Furstrations, Disputes and legal problems.</source>
        <translation>此方位代表爭吵、挫折、糾紛和官司。</translation>
    </message>
    <message>
        <source>Storeroom or toilet.</source>
        <translation>儲藏室或廁所。</translation>
    </message>
    <message>
        <source>This sector is would represent uneasy, theft, robbery and financial loss.</source>
        <translation>此方位代表不安、失竊、搶劫和破財。</translation>
    </message>
    <message>
        <source>This sector is would represent petty annoyances, disese, headaches, theft and infidelity.</source>
        <translation>此方位代表瑣碎煩惱、疾病、頭痛、失竊和不忠。</translation>
    </message>
    <message>
        <source>Toilet or kitchen.</source>
        <translation>廁所或廚房。</translation>
    </message>
    <message>
        <source>This sector is would represent poor health, accidents, misfortune and loss.</source>
        <translation>此方位代表健康不佳、意外、厄運和損失。</translation>
    </message>
    <message>
        <source>Storeroom or Toilet.</source>
        <translation>儲藏室或廁所。</translation>
    </message>
    <message>
        <source>Independent and is a possible leader.</source>
        <translation>獨立自主，可能成為領導者。</translation>
    </message>
    <message>
        <source>Strong Character and is a possible actor.</source>
        <translation>性格堅強，可能成為演員。</translation>
    </message>
    <message>
        <source>Creative and Idealistic.</source>
        <translation>富有創造力，理想主義。</translation>
    </message>
    <message>
        <source>Neat and Orderly. However, likes changes and feel insecure.</source>
        <translation>整潔有序。不過喜歡變化，且缺乏安全感。</translation>
    </message>
    <message>
        <source>Enjoys danger, excitement and freedom.</source>
        <translation>喜歡冒險、刺激和自由。</translation>
    </message>
    <message>
        <source>Honesty and helpful, but tend to let others take advantage.</source>
        <translation>誠實熱心，但容易被人利用。</translation>
    </message>
    <message>
        <source>Likes to seek the truth, and is very calculative.</source>
        <translation>喜歡追求真相，而且很會盤算。</translation>
    </message>
    <message>
        <source>Open minded, and hardworking.</source>
        <translation>思想開明，勤奮努力。</translation>
    </message>
    <message>
        <source>Clever and very good with managing finance.</source>
        <translation>聰明，非常善於理財。</translation>
    </message>
    <message>
        <source>Click each of the above buttons to view the details for the sector.</source>
        <translation>點擊上面的各個按鈕，查看該方位的詳細說明。</translation>
    </message>
    <message>
        <source>Click each of the above buttons to view the details for the number.</source>
        <translation>點擊上面的各個按鈕，查看該數字的詳細說明。</translation>
    </message>
    <message>
        <source>This is your Spirtual Talent Number.</source>
        <translation>這是你的靈性天賦數。</translation>
    </message>
    <message>
        <source>Spirtual Talent Number represents how mature you are in handling matters.</source>
        <translation>靈性天賦數代表你處理事情的成熟程度。</translation>
    </message>
    <message>
        <source>The larger the number the more mature you are inhandling matters.</source>
        <translation>數字越大，你處理事情就越成熟。</translation>
    </message>
    <message>
        <source>This is your Life Number.</source>
        <translation>這是你的生命數。</translation>
    </message>
    <message>
        <source>Life Number represents your character.</source>
        <translation>生命數代表你的性格。</translation>
    </message>
</context>
<context>
    <name>SaveFailureBoxes</name>
    <message>
        <source>The profiles could not be saved: %1</source>
        <extracomment>%1 says which file could not be written and why</extracomment>
        <translation>無法儲存個人資料：%1</translation>
    </message>
    <message>
        <source>The change is kept until the program ends.</source>
        <translation>此變更會保留到程式結束。</translation>
    </message>
    <message>
        <source>If the program ends now, the changes since the last successful save are lost.</source>
        <translation>如果現在結束程式，自上次成功儲存以來的變更將會遺失。</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>不儲存並結束</translation>
    </message>
</context>
<context>
    <name>SavedLine</name>
    <message>
        <source>Saved to %1</source>
        <extracomment>%1 is the full path of the PDF file just written.</extracomment>
        <translation>已儲存至 %1</translation>
    </message>
</context>
<context>
    <name>Sector</name>
    <message>
        <source>Prosperity</source>
        <extracomment>A good sector of the compass chart, in Chinese Sheng Qi.</extracomment>
        <translation>生氣</translation>
    </message>
    <message>
        <source>Health</source>
        <extracomment>A good sector of the compass chart, in Chinese Tian Yi.</extracomment>
        <translation>天醫</translation>
    </message>
    <message>
        <source>Longevity</source>
        <extracomment>A good sector of the compass chart, in Chinese Yan Nian.</extracomment>
        <translation>延年</translation>
    </message>
    <message>
        <source>Excellent</source>
        <extracomment>The best sector of the compass chart, in Chinese Fu Wei.</extracomment>
        <translation>伏位</translation>
    </message>
    <message>
        <source>Disaster</source>
        <extracomment>A bad sector of the compass chart, in Chinese Huo Hai.</extracomment>
        <translation>禍害</translation>
    </message>
    <message>
        <source>Spook</source>
        <extracomment>A bad sector of the compass chart, in Chinese Wu Gui.</extracomment>
        <translation>五鬼</translation>
    </message>
    <message>
        <source>Irritation</source>
        <extracomment>A bad sector of the compass chart, in Chinese Liu Sha.</extracomment>
        <translation>六煞</translation>
    </message>
    <message>
        <source>Death</source>
        <extracomment>The worst sector of the compass chart, in Chinese Jue Ming.</extracomment>
        <translation>絕命</translation>
    </message>
</context>
<context>
    <name>SectorButton</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A direction button of the house reading as a screen reader names it: %1 is the sector (Prosperity, Spook, ...), %2 &quot;good&quot; or &quot;bad&quot;.</extracomment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder of this user&apos;s alone (%2), so the lock that keeps one window per file is kept in %3 instead.</source>
        <extracomment>%1 is the shared folder&apos;s full path, %2 why it is refused, %3 the folder used instead</extracomment>
        <translation>%1 不是僅屬於此使用者的資料夾（%2），因此確保每個檔案只有一個視窗的鎖改放在 %3。</translation>
    </message>
    <message>
        <source>%1 in %2 is already open in another window.</source>
        <extracomment>%1 is the profile file&apos;s name, %2 its folder</extracomment>
        <translation>%2 中的 %1 已在另一個視窗中開啟。</translation>
    </message>
    <message>
        <source>%1 is on a file system that takes no locks (%2), so a window open on it by another user or on another computer cannot be seen from here. This window saves to it as usual; keep it open in one window at a time.</source>
        <extracomment>%1 is the profile file&apos;s full path, %2 the system&apos;s reason</extracomment>
        <translation>%1 所在的檔案系統不支援鎖定（%2），因此從這裡看不到其他使用者或在其他電腦上開啟它的視窗。本視窗照常儲存到該檔案；請一次只在一個視窗中開啟它。</translation>
    </message>
</context>
<context>
    <name>SolarYearNotice</name>
    <message>
        <source>%1, %2 China time</source>
        <extracomment>%1 a date, %2 a time of day (hours:minutes), both by China Standard Time.</extracomment>
        <translation>北京時間%1 %2</translation>
    </message>
    <message>
        <source>Counted from the Start of Spring: born before %1, so the year is %2.</source>
        <extracomment>%1 the date and time the Start of Spring began, %2 the solar year counted.</extracomment>
        <translation>從立春起算：生於%1之前，因此年份為 %2。</translation>
    </message>
    <message>
        <source>Counted from the Start of Spring: born before %1, so the year is %2 and the kua is %3; by the calendar, the year is %4 and the kua is %5.</source>
        <extracomment>%1 the date and time the Start of Spring began, %2 and %3 the solar year and its kua, %4 and %5 the calendar year and its kua.</extracomment>
        <translation>從立春起算：生於%1之前，因此年份為 %2，命卦為 %3；按公曆，年份為 %4，命卦為 %5。</translation>
    </message>
    <message>
        <source>Counted from the Start of Spring: it began on %1, so the kua depends on the hour of birth: from then on the year is %2 and the kua is %3; before then the year is %4 and the kua is %5.</source>
        <extracomment>%1 the date and time the Start of Spring began, %2 and %3 the solar year and its kua from then on, %4 and %5 the year before and its kua.</extracomment>
        <translation>從立春起算：立春始於%1，因此命卦取決於出生時辰：此後年份為 %2，命卦為 %3；此前年份為 %4，命卦為 %5。</translation>
    </message>
    <message>
        <source>By the solar year, from the Start of Spring on %1, the year is %2 and the kua would be %3; to count so, choose Count Years from the Start of Spring in the View menu.</source>
        <extracomment>%1 the date and time the Start of Spring began, %2 and %3 the solar year and its kua. &quot;Count Years from the Start of Spring&quot; is the View menu&apos;s item: use its words.</extracomment>
        <translation>按節氣年，自%1立春起，年份為 %2，命卦應為 %3；如要這樣計算，請在「檢視」選單中選擇「從立春起算年份」。</translation>
    </message>
    <message>
        <source>By the solar year, from the Start of Spring on %1, the year is %2 and the kua would be %3; by the calendar, the year is %4 and the kua is %5.</source>
        <extracomment>%1 the date and time the Start of Spring began, %2 and %3 the solar year and its kua, %4 and %5 the calendar year and its kua.</extracomment>
        <translation>按節氣年，自%1立春起，年份為 %2，命卦應為 %3；按公曆，年份為 %4，命卦為 %5。</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>No Profile was Created! Please click on &quot;Create Profile&quot; on the top-right of the above list box to create a new one.</source>
        <extracomment>&quot;Create Profile&quot;, &quot;Edit Profile&quot; and &quot;Delete Profile&quot; are the window&apos;s buttons: use their words.</extracomment>
        <translation>尚未建立個人資料！請點擊上方清單右上角的「新增個人資料」來建立一筆新的個人資料。</translation>
    </message>
    <message>
        <source>Please click on one of the above to select a user profile. You can only edit a profile, delete a profile, or view a report(s) after you have selected a user profile.</source>
        <translation>請點擊上方的一項來選擇個人資料。只有選擇了個人資料之後，才能編輯、刪除個人資料或查看解讀。</translation>
    </message>
    <message>
        <source>Please click on the report buttons below to view report, or click on the &quot;Edit Profile&quot; or &quot;Delete Profile&quot; at the top-right to modify or delete an existing record.</source>
        <translation>請點擊下方的解讀按鈕查看解讀，或點擊右上角的「編輯個人資料」或「刪除個人資料」來修改或刪除現有的個人資料。</translation>
    </message>
</context>
<context>
    <name>TCommandButton</name>
    <message>
        <source>Unavailable: select a profile first</source>
        <translation>無法使用：請先選擇一筆個人資料</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>%1 is damaged. 1 profile could be read from it. The original file will be kept as a backup when the profiles are next saved.</source>
        <extracomment>%1 is the profile file&apos;s full path</extracomment>
        <translation>%1 已損壞，只能從中讀出 1 筆個人資料。下次儲存個人資料時，原始檔將作為備份保留。</translation>
    </message>
    <message>
        <source>%1 is damaged. %2 profiles could be read from it. The original file will be kept as a backup when the profiles are next saved.</source>
        <extracomment>%1 is the profile file&apos;s full path, %2 the number of profiles read</extracomment>
        <translation>%1 已損壞，只能從中讀出 %2 筆個人資料。下次儲存個人資料時，原始檔將作為備份保留。</translation>
    </message>
    <message>
        <source>%1 cannot be opened for reading and writing: %2. Its profiles are not shown, and changes cannot be saved.</source>
        <extracomment>%1 is the profile file&apos;s full path, %2 why it cannot be opened</extracomment>
        <translation>無法以讀寫方式開啟 %1：%2。其中的個人資料不會顯示，變更也無法儲存。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to: %2. Changes to the profiles cannot be saved.</source>
        <extracomment>%1 is the folder&apos;s full path, %2 why it cannot be written to</extracomment>
        <translation>無法寫入資料夾 %1：%2。對個人資料的變更無法儲存。</translation>
    </message>
    <message>
        <source>%1 may be open in another window, so this one only shows its profiles: changes cannot be saved. %2.</source>
        <extracomment>%1 is the profile file&apos;s full path, %2 the lock that failed and why</extracomment>
        <translation>%1 可能已在另一個視窗中開啟，因此本視窗只顯示其中的個人資料，變更無法儲存。%2。</translation>
    </message>
    <message>
        <source>%1 may be open in another window, so this one only shows its profiles: changes cannot be saved. %2 (a lock of the user %3).</source>
        <extracomment>%1 is the profile file&apos;s full path, %2 the lock that failed and why, %3 the user who holds it</extracomment>
        <translation>%1 可能已在另一個視窗中開啟，因此本視窗只顯示其中的個人資料，變更無法儲存。%2（使用者 %3 的鎖）。</translation>
    </message>
    <message>
        <source>List of User Profile</source>
        <translation>使用者個人資料清單</translation>
    </message>
    <message>
        <source>Help Menu</source>
        <translation>說明資訊</translation>
    </message>
    <message>
        <source>A profile with the same name, gender and birth date already exists.</source>
        <translation>已有一筆姓名、性別和出生日期都相同的個人資料。</translation>
    </message>
    <message>
        <source>%1 had been changed by another program. Its version was kept as %2.</source>
        <extracomment>%1 is the profile file&apos;s name, %2 the full path of its backup</extracomment>
        <translation>%1 已被另一個程式變更，其版本已保存為 %2。</translation>
    </message>
    <message>
        <source>The profile list is full: it holds %1 profiles, the most it can hold. The new profile was not added.</source>
        <extracomment>%1 is the number of profiles the list holds</extracomment>
        <translation>個人資料清單已滿：它已有 %1 筆個人資料，這是它的上限。新個人資料未被加入。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Do you want to delete?</source>
        <translation>確定要刪除嗎？</translation>
    </message>
    <message>
        <source>The choice could not be kept in %1; it holds until %2 ends.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the program&apos;s name</extracomment>
        <translation>無法將此選擇保存在 %1 中；它在 %2 結束前有效。</translation>
    </message>
    <message>
        <source>%1 is open in another window of yours that cannot be brought forward from here (in another session, on another computer, or not answering), so this one only shows its profiles: changes cannot be saved. %2.</source>
        <extracomment>%1 is the profile file&apos;s full path, %2 the lock that failed and why</extracomment>
        <translation>%1 已在您的另一個視窗中開啟，但無法從這裡將其帶到前面（它在另一個工作階段中、在另一台電腦上，或沒有回應），因此本視窗只顯示其中的個人資料，變更無法儲存。%2。</translation>
    </message>
</context>
<context>
    <name>TValidatingEdit</name>
    <message>
        <source>The name is too long: it takes %1 bytes, and a name may take at most %2. Each letter beyond those of Western Europe takes two to four bytes.</source>
        <extracomment>%1 the bytes the name takes in the file, %2 the most a name may take.</extracomment>
        <translation>姓名太長：佔用 %1 個位元組，而姓名最多只能佔用 %2 個位元組。西歐字母以外的每個字元佔用兩到四個位元組。</translation>
    </message>
</context>
<context>
    <name>Trigram</name>
    <message>
        <source>Kan</source>
        <extracomment>The trigram Kan, water (坎).</extracomment>
        <translation>坎</translation>
    </message>
    <message>
        <source>Kun</source>
        <extracomment>The trigram Kun, earth (坤).</extracomment>
        <translation>坤</translation>
    </message>
    <message>
        <source>Chen</source>
        <extracomment>The trigram Zhen, thunder (震).</extracomment>
        <translation>震</translation>
    </message>
    <message>
        <source>Xun</source>
        <extracomment>The trigram Xun, wind (巽).</extracomment>
        <translation>巽</translation>
    </message>
    <message>
        <source>Qian</source>
        <extracomment>The trigram Qian, heaven (乾).</extracomment>
        <translation>乾</translation>
    </message>
    <message>
        <source>Dui</source>
        <extracomment>The trigram Dui, lake (兑).</extracomment>
        <translation>兌</translation>
    </message>
    <message>
        <source>Gen</source>
        <extracomment>The trigram Gen, mountain (艮).</extracomment>
        <translation>艮</translation>
    </message>
    <message>
        <source>Li</source>
        <extracomment>The trigram Li, fire (离).</extracomment>
        <translation>離</translation>
    </message>
</context>
<context>
    <name>UserDataFolder</name>
    <message>
        <source>cannot find the home folder; set HOME or XDG_DATA_HOME</source>
        <translation>找不到家目錄；請設定 HOME 或 XDG_DATA_HOME</translation>
    </message>
    <message>
        <source>cannot make the data folder &apos;%1&apos;: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 why it could not be made</extracomment>
        <translation>無法建立資料資料夾「%1」：%2</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>The settings file %1 is damaged, so the defaults are used; the next change of a setting keeps the damaged file beside it as a backup.</source>
        <extracomment>%1 is the settings file&apos;s full path</extracomment>
        <translation>設定檔 %1 已損壞，因此使用預設設定；下次變更設定時，損壞的檔案會作為備份保留在旁邊。</translation>
    </message>
    <message>
        <source>%1; the defaults are used instead of the settings kept there.</source>
        <extracomment>%1 says which settings file could not be read and why</extracomment>
        <translation>%1；將使用預設設定，而不是其中保存的設定。</translation>
    </message>
</context>
<context>
    <name>ValidatingEdits</name>
    <message>
        <source>Invalid Date: Day field must be Numeric (1 to 31)!</source>
        <translation>日期無效：日必須是數字（1 到 31）！</translation>
    </message>
    <message>
        <source>Invalid Date: Month field must be Numeric (1 to 12)!</source>
        <translation>日期無效：月必須是數字（1 到 12）！</translation>
    </message>
    <message>
        <source>Invalid Date: Year field be Numeric (1000-9999)!</source>
        <translation>日期無效：年必須是數字（1000-9999）！</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>請輸入姓名。</translation>
    </message>
    <message>
        <source>Invalid character in Name: &quot;%1&quot; (%2). A name may hold letters, accented ones too, digits, blanks, full stops, hyphens and apostrophes.</source>
        <extracomment>%1 is the character, %2 its code, as &quot;U+0141&quot;</extracomment>
        <translation>姓名中有無效字元：「%1」（%2）。姓名可以包含字母（包括帶重音的字母）、數字、空格、句點、連字號和撇號。</translation>
    </message>
    <message>
        <source>Invalid Date: %1 %2 has %3 days!</source>
        <extracomment>%1 is the month&apos;s name, %2 the year, %3 the month&apos;s number of days</extracomment>
        <translation>日期無效：%2年%1只有 %3 天！</translation>
    </message>
    <message>
        <source>January</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12月</translation>
    </message>
    <message>
        <source>DD</source>
        <extracomment>What the empty day box shows: two digits of the day</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <source>MM</source>
        <extracomment>What the empty month box shows: two digits of the month</extracomment>
        <translation>月</translation>
    </message>
    <message>
        <source>YYYY</source>
        <extracomment>What the empty year box shows: four digits of the year</extracomment>
        <translation>年</translation>
    </message>
</context>
<context>
    <name>tessivar::THomeDialog</name>
    <message>
        <source>top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Home Reading</source>
        <translation>住宅解讀</translation>
    </message>
    <message>
        <source>&amp;Homes:</source>
        <translation>住宅(&amp;H)：</translation>
    </message>
    <message>
        <source>Homes</source>
        <translation>住宅</translation>
    </message>
    <message>
        <source>&amp;New Home</source>
        <translation>新增住宅(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Remove Home</source>
        <translation>刪除住宅(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名稱(&amp;M)：</translation>
    </message>
    <message>
        <source>0 to 359.9</source>
        <translation>0 至 359.9</translation>
    </message>
    <message>
        <source>The compass bearing of the main door, standing inside it and looking out, in degrees</source>
        <translation>站在大門內向外看時羅盤讀出的大門方位（度）</translation>
    </message>
    <message>
        <source>Main door &amp;faces (degrees):</source>
        <translation>大門朝向（度）(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Plan…</source>
        <translation>平面圖(&amp;P)…</translation>
    </message>
    <message>
        <source>N&amp;o Plan</source>
        <translation>不用平面圖(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Door on the plan&apos;s side:</source>
        <translation>大門在平面圖的哪一邊(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Save Home</source>
        <translation>儲存住宅(&amp;S)</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>方位</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>解讀</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Choose a Floor Plan</source>
        <translation>選擇平面圖</translation>
    </message>
    <message>
        <source>Floor plans (*.png *.jpg *.jpeg *.pdf *.PNG *.JPG *.JPEG *.PDF)</source>
        <translation>平面圖 (*.png *.jpg *.jpeg *.pdf *.PNG *.JPG *.JPEG *.PDF)</translation>
    </message>
    <message>
        <source>The plan is copied beside the profiles when the home is saved.</source>
        <translation>儲存住宅時，平面圖會複製到個人資料旁。</translation>
    </message>
    <message>
        <source>Type the compass bearing of the main door: stand inside the door, look out, and read the degrees (0 up to 360).</source>
        <translation>請輸入大門的羅盤方位：站在門內向外看，讀出度數（0 至小於 360）。</translation>
    </message>
    <message>
        <source>The homes file that was there is kept as %1.</source>
        <extracomment>%1 is a file&apos;s full path.</extracomment>
        <translation>原有的住宅檔案已保留為 %1。</translation>
    </message>
    <message>
        <source>The homes could not be saved: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>無法儲存住宅：%1</translation>
    </message>
    <message>
        <source>Give the home a name.</source>
        <translation>請為住宅命名。</translation>
    </message>
    <message>
        <source>The bearing must be a number of degrees from 0 up to 360 (not 360), with one decimal at most.</source>
        <translation>方位必須是 0 至小於 360 的度數，最多一位小數。</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>名稱太長。</translation>
    </message>
    <message>
        <source>There is a home named %1 already.</source>
        <extracomment>%1 is a home&apos;s name.</extracomment>
        <translation>已有名為 %1 的住宅。</translation>
    </message>
    <message>
        <source>The plan could not be copied beside the profiles: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>無法把平面圖複製到個人資料旁：%1</translation>
    </message>
    <message>
        <source>Do you want to remove the home %1?</source>
        <extracomment>%1 is a home&apos;s name.</extracomment>
        <translation>要刪除住宅 %1 嗎？</translation>
    </message>
    <message>
        <source>The homes file %1 is damaged, or not one this program writes, so its homes are not shown. The profiles are not touched; the next home saved keeps that file as a backup beside it.</source>
        <extracomment>%1 is the homes file&apos;s full path.</extracomment>
        <translation>住宅檔案 %1 已損壞，或不是本程式寫的，因此不顯示其中的住宅。個人資料不受影響；下次儲存住宅時，該檔案會作為備份保留在旁邊。</translation>
    </message>
    <message>
        <source>The homes file %1 could not be read: %2</source>
        <extracomment>%1 is the homes file&apos;s full path, %2 the system&apos;s reason.</extracomment>
        <translation>無法讀取住宅檔案 %1：%2</translation>
    </message>
</context>
<context>
    <name>tessivar::THouseholdDialog</name>
    <message>
        <source>Home Reading…</source>
        <translation>住宅解讀…</translation>
    </message>
</context>
<context>
    <name>tessivar::THouseholdPicker</name>
    <message>
        <source>No one</source>
        <translation>無</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two profiles who share a bedroom.</extracomment>
        <translation>%1和%2</translation>
    </message>
</context>
<context>
    <name>tessivar::TPlanView</name>
    <message>
        <source>Plan with the chart</source>
        <translation>帶方位圖的平面圖</translation>
    </message>
    <message>
        <source>North is %1 degrees clockwise from the plan&apos;s top; the main door looks out at %2 degrees. Arrow keys turn the chart, Control and the arrow keys move its centre.</source>
        <extracomment>%1 and %2 are angles in whole degrees.</extracomment>
        <translation>北方位於平面圖上方順時針 %1 度處；大門朝向 %2 度。方向鍵旋轉方位圖，Ctrl 加方向鍵移動其中心。</translation>
    </message>
</context>
</TS>
