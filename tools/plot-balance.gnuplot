# The balance report's plot: gnuplot -c plot-balance.gnuplot balance.csv balance.png
# Money and income a second as powers of ten over simulated days; zones, gangsters and region
# below. Hand-overs to the boss (the zones drop in the same region) and new regions are marked by
# vertical lines in both.
csv = ARG1
png = ARG2
set terminal pngcairo size 1200,900 font "DejaVu Sans,11"
set output png
set datafile separator ","
set key autotitle columnhead top left
set multiplot layout 2,1
# The day of a row that starts a new region, or of one whose zones dropped in the same region.
regionAt(t, r) = (was = prevRegion, prevRegion = r, r > was ? t : NaN)
handOverAt(t, z, r) = (drop = z < prevZones && r == prevZonesRegion, prevZones = z, prevZonesRegion = r, drop ? t : NaN)
set title "Money and income (log10, 0 at nothing)"
set xlabel "simulated days"
set grid
prevRegion = 0; prevZones = 0; prevZonesRegion = 0
plot csv using ($1/86400):(log10($2 + 1)) with lines lw 2 title "money", \
     csv using ($1/86400):(log10($3 + 1)) with lines lw 2 title "income / s", \
     csv using (handOverAt($1/86400, $4, $7)):(log10($2 + 1)) with impulses lc rgb "#999999" title "hand-over", \
     csv using (regionAt($1/86400, $7)):(log10($2 + 1)) with impulses lw 3 lc rgb "#cc0000" title "new region"
set title "Zones, gangsters, region"
set ytics nomirror
set y2tics
set y2label "gangsters"
prevRegion = 0; prevZones = 0; prevZonesRegion = 0
plot csv using ($1/86400):4 with steps lw 2 title "zones", \
     csv using ($1/86400):($7 + 1) with steps lw 2 title "region (1-6)", \
     csv using ($1/86400):6 axes x1y2 with steps lw 2 title "gangsters", \
     csv using (handOverAt($1/86400, $4, $7)):(9) with impulses lc rgb "#999999" title "hand-over", \
     csv using (regionAt($1/86400, $7)):(9) with impulses lw 3 lc rgb "#cc0000" title "new region"
unset multiplot
