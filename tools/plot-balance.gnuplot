# The balance report's plot: gnuplot -c plot-balance.gnuplot balance.csv balance.png
# Money and income a second as powers of ten over simulated days; zones, gangsters and region below.
csv = ARG1
png = ARG2
set terminal pngcairo size 1200,900 font "DejaVu Sans,11"
set output png
set datafile separator ","
set key autotitle columnhead top left
set multiplot layout 2,1
set title "Money and income (log10, 0 at nothing)"
set xlabel "simulated days"
set grid
plot csv using ($1/86400):(log10($2 + 1)) with lines lw 2 title "money", \
     csv using ($1/86400):(log10($3 + 1)) with lines lw 2 title "income / s"
set title "Zones, gangsters, region"
set ytics nomirror
set y2tics
set y2label "gangsters"
plot csv using ($1/86400):4 with steps lw 2 title "zones", \
     csv using ($1/86400):($7 + 1) with steps lw 2 title "region (1-6)", \
     csv using ($1/86400):6 axes x1y2 with steps lw 2 title "gangsters"
unset multiplot
